// The shop: gold packs, packages and the removal of ads, with the free coin and the star chest above them.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class FreeCoinMovie;
class GoldBar;
class UILabel;
class UIScrollView;

class ShopPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { ExitClick(); }
    void ResetUI() override { GridSetting(); }

    // Counts up gold that has just been credited, by a purchase or by the map.
    void AddMyGold(int gain) const;
    // Leaves credited gold out of the label until AddMyGold counts it in.
    void HoldGold(int gain) const;
    void ExitClick() const;

    void ShopPopSetting() const { GridSetting(); }
    // The time left of a super sale.
    void saletimedisplay(const std::string& time) const;
    // The free coin's wait has begun.
    void VideoRewardResultSetting() const;
    // Pays the free coin's rung in the shop itself: gold counted up here, an item straight into the bag.
    void FreeVideoRewardResult() const;

private:
    // Lays the rows out afresh from the tables and from what the player owns.
    void GridSetting() const;

    Ref<GoldBar> m_nowgold;
    Ref<UILabel> saletime;
    Ref<FreeCoinMovie> freecoin;
    Ref<UIScrollView> _ShopItemList;
};

} // namespace vessimor
