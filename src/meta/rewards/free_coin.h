// The free coin: a ladder of rewards, one for each video, with a cooldown after every rung.
#pragma once

#include "data/tables/table_data_manager.h"
#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UIButton;
class UIScrollView;

// The rung that the next video pays.
std::optional<FreeReward> CurrentFreeReward();

// Starts the cooldown of that rung, and returns it for the caller to pay.
std::optional<FreeReward> ClaimFreeReward();

// The button: it hops and glows while a video can be watched, and shows the time left during a cooldown.
class FreeCoinMovie : public Component {
public:
    // The map flies the gold to its counter; the button itself shows every reward in the gift dialog.
    enum class Payer { Map, Itself };

    static FreeCoinMovie& Build(Node& parent, Vec2 position, Payer payer);
    static UIButton& AddLadderButton(Node& parent, Vec2 position);

    explicit FreeCoinMovie(Payer payer) : m_Payer(payer) {}

    void freecoinclick();
    static void freecoinlistclick();

private:
    void OnUpdate() override { FreeCoinSetting(); }
    void FreeCoinSetting() const;
    void AdsRewardResult() const;

    Payer m_Payer;
    Ref<Node> freecoineffect;
};

// Shows the ladder.
class FreeRewardPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override;

private:
    Ref<UIScrollView> m_scrollview;
};

} // namespace vessimor
