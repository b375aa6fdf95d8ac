// Offers more moves after a fail: free in the first stages, later for gold that rises with each fail.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <array>

namespace vessimor {

class NativeAD;
class UIButton;
class UILabel;

class GameContinuePop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { EndGameClick(); }

    void Click_Continue();
    void Click_EndGame() const;
    void EndGameClick() const;
    // Starts the stage again.
    void replayclick() const;

    // The match sets these before the push.
    int continueType = 0;
    int failCnt = 1;

private:
    void ShowGifts() const;
    void AfterSlide() const;

    Ref<UILabel> titletxt;
    Ref<UILabel> infotxt;
    // Moves, a bomb, a rainbow, time for the time bombs.
    std::array<Ref<Node>, 4> continuelist;
    Ref<UIButton> continueFree;
    Ref<UIButton> continueGold;
    Ref<UILabel> continueGold_Price;
    int continuePrice = 0;
    Ref<NativeAD> _NativeAD;
};

} // namespace vessimor
