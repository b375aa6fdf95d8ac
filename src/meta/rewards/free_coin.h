// The free coin: a ladder of rewards, one for each video, with a cooldown after every rung.
#pragma once

#include "data/tables/table_data_manager.h"
#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UIButton;
class UILabel;
class UIScrollView;

// What a rung pays.
inline constexpr int kGoldRung = 0;
inline constexpr int kItemRung = 1;

// The rung that the next video pays.
std::optional<FreeReward> CurrentFreeReward();

// Starts the cooldown of that rung, and returns it for the caller to pay.
std::optional<FreeReward> ClaimFreeReward();

// Pays the rung for a watched video. Gold flies to the map's counter when `toMap`; else the gift dialog shows it, as
// it always shows an item.
void PayFreeReward(bool toMap);

// The button: it hops and glows while a video can be watched, and shows the time left during a cooldown. The clock's
// tick and the end of the wait drive it; the map's and the shop's buttons listen to the clock for as long as they
// last, the paid item dialog's only while it is shown, and the clock then tells it alone that the wait is over.
class FreeCoinMovie : public Component {
public:
    // On the map and in the shop the map flies the gold to its counter; in the paid item dialog the button itself
    // shows every reward in the gift dialog. Only the map's video counts as a click in analytics.
    enum class Place { Map, Shop, PaidItemDialog };

    static FreeCoinMovie& Build(Node& parent, Vec2 position, Place place);
    static UIButton& AddLadderButton(Node& parent, Vec2 position);

    explicit FreeCoinMovie(Place place) : m_Place(place) {}

    // The look of the cooldown and of the videos as they stand.
    void FreeCoinSetting() const;
    // A video may be watched.
    void freecoindisplay() const;
    // The time left; none once the wait is over.
    void freecointimedisplay(const std::string& time) const;
    // A video has been paid for: the wait begins.
    void VideoRewardResultSetting() const;

    void freecoinclick();
    static void freecoinlistclick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowHop(bool hops) const;
    void AdsRewardResult() const;

    Place m_Place;
    Ref<Node> freecoineffect;
    Ref<UILabel> freecointime;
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
