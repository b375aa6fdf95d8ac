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

// Pays the rung for a watched video. Gold flies to the map's counter when `toMap`; else the gift dialog shows it, as
// it always shows an item.
void PayFreeReward(bool toMap);

// The button: it hops and glows while a video can be watched, and shows the time left during a cooldown.
class FreeCoinMovie : public Component {
public:
    // On the map and in the shop the map flies the gold to its counter; in the paid item dialog the button itself
    // shows every reward in the gift dialog. Only the map's video counts as a click in analytics.
    enum class Place { Map, Shop, PaidItemDialog };

    static FreeCoinMovie& Build(Node& parent, Vec2 position, Place place);
    static UIButton& AddLadderButton(Node& parent, Vec2 position);

    explicit FreeCoinMovie(Place place) : m_Place(place) {}

    void freecoinclick();
    static void freecoinlistclick();

private:
    void OnUpdate() override { FreeCoinSetting(); }
    void FreeCoinSetting() const;

    Place m_Place;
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
