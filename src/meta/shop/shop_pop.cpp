/*
 * Runs the shop after it is built: lays out its rows, passes gold and sale times on to the labels,
 * and pays out the free coin. Init takes the banner down inside a stage and ExitClick puts it
 * back, so both test the same condition. Crediting and display are separate steps: AddGold credits
 * the player, AddMyGold counts the label up.
 */
#include "meta/shop/shop_pop.h"

#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/gold_bar.h"
#include "meta/map/world_map_ui.h"
#include "meta/rewards/free_coin.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "ui/ui_label.h"
#include "ui/ui_scroll_view.h"

namespace vessimor {

void ShopPop::Init() {
    GridSetting();
    _ShopItemList->MoveTo(0);
    saletime->GetNode().SetActive(TimeManager::Instance().supersaletimechk);
    if (GameManager::Instance().IsInStage()) {
        AdManager::ShowBanner(false);
    }
}

void ShopPop::AddMyGold(int gain) const {
    m_nowgold->AddMyGold(gain, GoldBar::StepFor(gain));
}

void ShopPop::HoldGold(int gain) const {
    m_nowgold->Hold(gain);
}

void ShopPop::saletimedisplay(const std::string& time) const {
    saletime->SetText(time);
}

void ShopPop::VideoRewardResultSetting() const {
    freecoin->VideoRewardResultSetting();
}

void ShopPop::FreeVideoRewardResult() const {
    const std::optional<FreeReward> reward = ClaimFreeReward();
    if (!reward) {
        return;
    }
    WorldMapUI::Instance().VideoRewardResultSetting();
    VideoRewardResultSetting();
    // Item kinds count from one here and AddPaidItem from zero, so kind 3 is paid as item 2.
    if (reward->type == kItemRung) {
        AddPaidItem(reward->kind - 1, 1);
    } else if (reward->type == kGoldRung) {
        AddGold(reward->reward);
        AddMyGold(reward->reward);
    }
}

void ShopPop::ExitClick() const {
    SlideAway(*this);
    if (GameManager::Instance().IsInStage()) {
        AdManager::ShowBanner(true);
    }
}

} // namespace vessimor
