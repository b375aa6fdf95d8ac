// The end of a failed stage: try again, or go to the map.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UILabel;

class GameOverPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { GameoverExit(); }

    static void replayclick();
    void GameoverExit() const;
    // Asks for the ad after a stage, in a moment.
    void playbuttondisplay() { StartRoutine(Co_Interstitial()); }

private:
    static Routine Co_Interstitial();

    Ref<UILabel> title;
};

} // namespace vessimor
