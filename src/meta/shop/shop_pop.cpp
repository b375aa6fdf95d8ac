#include "meta/shop/shop_pop.h"

#include "meta/economy.h"
#include "meta/gold_bar.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "ui/ui_scroll_view.h"

namespace vessimor {

void ShopPop::Init() {
    GridSetting();
    _ShopItemList->MoveTo(0);
    if (GameManager::Instance().IsInStage()) {
        AdManager::ShowBanner(false);
    }
}

void ShopPop::AddMyGold(int gain) const {
    m_nowgold->AddMyGold(gain, GoldBar::StepFor(gain));
}

void ShopPop::ExitClick() const {
    SlideAway(*this);
    if (GameManager::Instance().IsInStage()) {
        AdManager::ShowBanner(true);
    }
}

} // namespace vessimor
