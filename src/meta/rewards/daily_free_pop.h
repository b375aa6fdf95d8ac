// The daily videos: three a day, each paying gold and one of the start boosters.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <array>

namespace vessimor {

class UIButton;

class DailyFreePop : public BackClickPop {
public:
    static constexpr int kVideos = 3;

    static bool HasVideosLeft();

    void Build();
    void Init() override { SetUi(); }
    void BackButtonClick() override;

    void ShowAd();

private:
    struct Step {
        Ref<Node> card;
        Ref<Node> VideoSprite;
        Ref<Node> CheckSprite;
        Ref<Node> CoinEffect;
    };

    void SetUi() const;
    void EndADCallback() const;

    std::array<Step, kVideos> m_Steps;
    Ref<UIButton> m_Button;
};

} // namespace vessimor
