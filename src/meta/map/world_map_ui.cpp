/*
 * Pays gold in on the map, passes a finished stage to the list and carries out the cheats.
 * GoldSetting credits the save record at once and adds the sum to addmoney, which AddMyGold counts
 * down to zero after the coin's flight while touches are blocked. OnDisable settles a count that
 * is cut short. A new clear that WorldmapStart holds back for a gift is applied by NextMovechk
 * when the count ends.
 */
#include "meta/map/world_map_ui.h"

#include "data/save/security_player_prefs.h"
#include "meta/gold_bar.h"
#include "meta/map/stage_item_manager.h"
#include "meta/rewards/free_coin.h"
#include "meta/shop/shop_pop.h"
#include "meta/title/ui_main.h"
#include "platform/strings.h"
#include "platform/time_scale.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "scene/world.h"
#include "services/ads/app_lovin_manager.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <algorithm>
#include <utility>

namespace vessimor {
namespace {

constexpr float kCoinFlightSeconds = 0.7F;
constexpr float kCountingScale = 1.3F;
constexpr float kTallBottomInset = 70;

// The shop over the map has a gold label of its own.
const ShopPop* OpenShop() {
    Popup_Manager& popups = Popup_Manager::Instance();
    return popups.IsOpen(Popup::Shop) ? &popups.Get<ShopPop>(Popup::Shop) : nullptr;
}

} // namespace

void WorldMapUI::WorldmapStart() const {
    const GameManager& game = GameManager::Instance();
    StageItemManager& list = StageItemManager::Instance();
    list.CheckOnMove();
    // A clear waits until the gift has been handed over or the offer has closed.
    const bool waits = Popup_Manager::Instance().IsOpen(Popup::HotTimeGift) || AdGates::Instance().addfree_popupchk;
    // A new clear is applied unless it has to wait; without one, a replay that earned more stars
    // is applied at once.
    if (game.newstageclear ? !waits : list.stagestarchange) {
        list.StageStarSetting(list.rewardstar);
    }
    // A clear that waits is not lost by this, since newstageclear still marks it.
    list.stagestarchange = false;
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    // Credited before any animation, so leaving the map in the middle of the count loses no gold.
    PlayerData().Add(PlayerData().MyGold, rewardmoney);
    const ShopPop* shop = OpenShop();
    if (IsActiveAndEnabled()) {
        // Gold that arrives during a count joins what is left: with 40 still uncounted, 50 more
        // makes 90. The running routine is then replaced by one that flies and counts the whole
        // sum.
        addmoney += rewardmoney;
        if (shop != nullptr) {
            shop->HoldGold(rewardmoney);
        }
        m_CountUp.Stop();
        m_CountUp = StartRoutine(AddMyGold());
    } else if (shop != nullptr) {
        shop->AddMyGold(rewardmoney);
    }
}

void WorldMapUI::FreeCoinSetting() const {
    freecoin->FreeCoinSetting();
}

void WorldMapUI::VideoRewardResultSetting() const {
    freecoin->VideoRewardResultSetting();
}

void WorldMapUI::FreeVideoRewardResult() {
    PayFreeReward(true);
}

void WorldMapUI::NextMovechk() {
    GameManager& game = GameManager::Instance();
    // The exchange stands first so that the gift's flag is cleared even when no clear is waiting.
    if (std::exchange(game.dailyrewardchk, false) && game.newstageclear) {
        StageItemManager& list = StageItemManager::Instance();
        list.StageStarSetting(list.rewardstar);
    }
}

void WorldMapUI::showUICheat(bool isShow) const {
    UI_cheat->SetActive(isShow && GameManager::Instance().isCheatModeOn);
}

void WorldMapUI::cheatClearStage(std::string_view stageNumber) {
    constexpr int kCheatGold = 10'000;
    const int stage = ParseNumber<int>(stageNumber).value_or(0);
    if (stage <= 1) {
        return;
    }
    // The frontier counts from 0: entering 5 gives 4, so stages 1 to 4 get their stars and stage 5
    // is the one to play. Anything above 292 gives 292, with every stage cleared. Text that is no
    // number counts as 0 and has already been turned away.
    const int frontier = std::min(stage - 1, StageItemManager::MaxStage);
    const SSD perfect{.BestScore = 9999, .BestStartCnt = 3};
    GameData& data = PlayerData();
    SecurityPlayerPrefs::DeleteAll();
    data.Set(data.CurrentStage, frontier);
    data.Set(data.MyGold, kCheatGold);
    for (int cleared = 1; cleared <= frontier; ++cleared) {
        data.SetBestStarCount(cleared, perfect.BestStartCnt, cleared < frontier, frontier);
        GameData::SSD_Save(cleared, perfect);
    }
    World::Current().RequestQuit();
}

void WorldMapUI::frameChange(std::string_view scale) {
    // Zero is let through; a negative number or other text leaves the speed as it was.
    if (const std::optional<int> times = ParseNumber<int>(scale); times && *times >= 0) {
        TimeScale::Set(*times);
    }
}

void WorldMapUI::OnClickMaxDebug() {
    AppLovinManager::Instance().ShowMediationDebugger();
}

void WorldMapUI::OnCreate() {
    UI_Main::OnScreenClass->Subscribe(*this, [this] { UI_SafeAreaSetting(); });
    // Called once by hand, because the event tells only of later changes of the screen.
    UI_SafeAreaSetting();
}

// Leaving the map in the middle of a count must not leave touches blocked, nor the gift that was paid still due.
void WorldMapUI::OnDisable() {
    // Zeroing addmoney makes the gold label show the full record. With nothing left to count the
    // block is skipped, and the check for GameManager covers a shutdown in which it has already
    // gone.
    if (std::exchange(addmoney, 0) > 0 && GameManager::Exists()) {
        GameManager::Instance().m_isTouch = true;
        GameManager::Instance().dailyrewardchk = false;
        dailyrewardgold->SetActive(false);
        MyGold->GetNode().SetScale(1);
    }
}

void WorldMapUI::UI_SafeAreaSetting() const {
    const bool tall = *UI_Main::_IsWideRatio || *UI_Main::_isUtraWideRatio;
    _WorldMapBottomAnchor->SetOffset({0, tall ? kTallBottomInset : 0});
}

Routine WorldMapUI::AddMyGold() {
    GameManager::Instance().m_isTouch = false;
    const Ref<Node> coin = MyGold->GetNode().Parent()->Find("Icon");
    dailyrewardgold->SetLocalXY({0, 0});
    PopIn(*dailyrewardgold);
    PlayParticles(*dailyrewardgold);
    // The flight starts from the panel's middle and ends at the icon beside the gold label.
    co_await TweenMove(*dailyrewardgold, coin->Position(), kCoinFlightSeconds).SetEase(Ease::InBack).Play();

    dailyrewardgold->SetActive(false);
    if (const ShopPop* shop = OpenShop()) {
        shop->AddMyGold(addmoney);
    }
    SoundManager::Instance().PlayEffect("coin");
    Pulse(*coin);
    MyGold->GetNode().SetScale(kCountingScale);
    // The step is fixed from the whole sum before the loop starts. If it were 7 for a sum of 20,
    // addmoney would go 20, 13, 6, 0, with max keeping it from falling below zero. The label reads
    // addmoney itself, so no text is set here.
    for (const int movegab = GoldBar::StepFor(addmoney); addmoney > 0; addmoney = std::max(0, addmoney - movegab)) {
        co_await NextStep();
    }
    MyGold->GetNode().SetScale(1);
    // Touches come back before NextMovechk, which may open the next stage's start dialog.
    GameManager::Instance().m_isTouch = true;
    NextMovechk();
}

} // namespace vessimor
