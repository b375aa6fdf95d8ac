// The seven-day calendar: one box for each day on which the game is started.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <array>

namespace vessimor {

class UILabel;

class DailyRewardPop2 : public BackClickPop {
public:
    static constexpr int kDays = 7;

    void Build();
    void Init() override;
    // Opens a waiting box, then collects it, and only then closes.
    void BackButtonClick() override;

    void OpenBox();
    void CloseBox();

private:
    struct DailyRewardBox {
        void BoxSet(bool opened, int index, bool today) const;

        Ref<Node> BG;
        Ref<Node> BoxSprite;
        Ref<Node> CheckBox;
        Ref<UILabel> Label;
    };

    static DailyRewardBox AddBox(Node& parent, int index);
    void ShowBoxes() const;

    std::array<DailyRewardBox, kDays> Box;
    Ref<Node> OpenButton;
    Ref<Node> OpenBG;
    Ref<Node> m_Prizes;
};

} // namespace vessimor
