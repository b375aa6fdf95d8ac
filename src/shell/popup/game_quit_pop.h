// Asks whether to leave the game.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class NativeAD;

class GameQuitPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { KeepPlay(); }

    static void GameQuit();
    void KeepPlay() const;
    static void moregameclick();

private:
    Ref<NativeAD> _NativeAD;
};

} // namespace vessimor
