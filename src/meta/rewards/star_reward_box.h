// The star chest turns reward stars into two random prizes. Its buttons, wherever they are, share one panel.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <array>

namespace vessimor {

class Animator;
class UILabel;

// A button that shows the stars collected towards the next chest.
class StarRewardBox : public Component {
public:
    static StarRewardBox& Build(Node& parent, Vec2 position);

    // The stars that the next chest costs; nothing without a table.
    static std::optional<int> Threshold();
    static bool isRewardReady();

    // Opens the panel when there are stars enough.
    static void OnClickReward();

    // Shows a count other than the saved one, while new stars are still on their way; nothing shows the saved one.
    // The chest does not glow while it shows another count.
    void SetStarCountLabel(std::optional<int> count) { m_ShownCount = count; }
    // Where stars fly to.
    Node& Icon() const { return *m_Icon; }

private:
    void OnUpdate() override;

    Ref<Node> m_Glow;
    Ref<Node> m_Icon;
    std::optional<int> m_ShownCount;
};

class UI_StarRewardPopup : public BackClickPop {
public:
    enum class RandomItemType { Gold, Hammer, Bomb, Rainbow, Max };

    // A chest won by a video costs no stars. `onCollected` runs once its prizes have been taken.
    static void OpenAsVideoReward(Action onCollected);

    void Build();
    void Init() override;
    void BackButtonClick() override;
    void AfterClose() override { _EndADRewardCallback = nullptr; }
    bool IsBusy() const override;

    void OnClickOpenBox();
    void OnClickADReward();
    void GetReward();

private:
    struct Prize {
        RandomItemType type = RandomItemType::Gold;
        int count = 0;
        Ref<UILabel> label;
    };

    void ShowPrizes() const;
    void ShowButtons(bool open, bool get, bool showAd) const;
    static void SpendStars();

    std::array<Prize, 2> m_Prizes;
    Ref<Animator> _Animator;
    Ref<Node> _Buttons;
    Ref<Node> _Effect;
    Ref<Node> m_Close;
    Action _EndADRewardCallback; // set for a chest won by a video
};

} // namespace vessimor
