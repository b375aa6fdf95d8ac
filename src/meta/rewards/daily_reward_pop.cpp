/*
 * Shows a single gift, either drawn from the daily table or already won by watching a video, and
 * pays a drawn one when the dialog closes. The GameManager flag m_adsRewardchk tells the two
 * apart: Init reads it to choose the title and whether to draw, and AfterClose reads and clears it
 * to decide whether to pay. A drawn gift can be doubled by a video before it is collected.
 * Special_Gift is a plainer dialog that shows the last gold won and pays it on closing.
 */
#include "meta/rewards/daily_reward_pop.h"

#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/stage_item_manager.h"
#include "meta/map/world_map_ui.h"
#include "meta/shop/goods_view.h"
#include "platform/random.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kGoldBoxText = 8;
constexpr int kGoldBoxInfoText = 9;
constexpr int kCollectText = 10;
constexpr int kHotTimeText = 119;
constexpr int kRewardText = 145;
constexpr int kDoubleText = 1114;

constexpr int kDrawnRows = 11;
constexpr int kLargerGoldFromStage = 21;
constexpr int kGoldRow = 0;
constexpr int kItemRow = 1;

} // namespace

void DailyRewardPop::ShowVideoReward(const FreeReward& reward) {
    auto& dialog = Popup_Manager::Instance().Get<DailyRewardPop>(Popup::HotTimeGift);
    // Must be set before the push. Otherwise Init would take this for a daily gift and draw a new
    // one over it.
    GameManager::Instance().m_adsRewardchk = true;
    // Item kinds count from 1 here and items from 0, so kind 3 is item 2.
    dialog.m_Gift = reward.type == kItemRow ? Gift{.item = reward.kind - 1, .items = 1} : Gift{.gold = reward.reward};
    // An item is handed over at once, because AfterClose pays nothing while the flag is set.
    AddPaidItem(dialog.m_Gift.item, dialog.m_Gift.items);
    Popup_Manager::Instance().Popup_Push(Popup::HotTimeGift);
}

void DailyRewardPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, "", {570, 540});
    title = view.title;
    AddRays(view.body, {0, 30}, 400);
    DailyRewardLabel = AddPrize(view.body, "", "", {0, 40}, 200);
    // AddPrize returns the label. Its sprite sits on the parent node and is kept too, since
    // ShowGift changes both.
    DailyRewardSpr = DailyRewardLabel->GetNode().Parent()->Get<UISprite>();
    AddTwinkles(view.body, {0, 40}, {420, 260});
    RewardCover = AddLabel(view.body, "Doubled", "×2", GoldText(64), {150, 110}).GetNode();
    RewardCover->SetRotation(-12);
    RewardGrid = view.body.AddChild("Buttons", view.foot);
    AddTextButton(*RewardGrid, "collect", Localized(kCollectText), Paint::Green, {0, 0}, [this] { BackButtonClick(); },
                  {250, 96});
    AdsRewardBtn = AddIconTextButton(*RewardGrid, "double", "theme/icon_video", Localized(kDoubleText), Paint::Blue,
                                     {0, 0}, [this] { OnClickAddReward(); }, {250, 96})
                       .GetNode();
    RewardGrid->Add<UIGrid>(Vec2{262, 96}, 2);
}

void DailyRewardPop::Init() {
    const bool isVideoReward = GameManager::Instance().m_adsRewardchk;
    title->SetText(Localized(isVideoReward ? kRewardText : kHotTimeText));
    RewardCover->SetActive(false);
    // Hidden until WaitingForAD finds an ad ready. For a video reward that routine isn't started,
    // so the button stays hidden.
    ShowDoubleButton(false);
    if (!isVideoReward) {
        DailyRewardSetting();
        StartRoutine(WaitingForAD());
    }
    ShowGift();
}

void DailyRewardPop::DailyRewardSetting() {
    const auto* row = RowAt(Tables().m_DailyReward, RulesRandom().Range(0, kDrawnRows));
    // Emptied first, so a missing row or an unknown type leaves no trace of an earlier gift.
    m_Gift = {};
    if (row && row->type == kItemRow) {
        m_Gift = {.item = row->reward1, .items = 1};
    } else if (row && row->type == kGoldRow) {
        // At stage 20 the gold is reward1, from stage 21 on it is reward2.
        m_Gift.gold = StageItemManager::Instance().TotalnowStage < kLargerGoldFromStage ? row->reward1 : row->reward2;
    }
}

void DailyRewardPop::ShowGift() const {
    const std::string item = PaidItemSprite(m_Gift.item);
    // An empty sprite name means that the gift is gold rather than an item. The label below makes
    // the same choice.
    DailyRewardSpr->SetSprite(item.empty() ? RewardSprite("gold_02") : item);
    const std::string times = m_Gift.items > 1 ? fmt::format(" x{}", m_Gift.items) : "";
    DailyRewardLabel->SetText(item.empty() ? std::to_string(m_Gift.gold)
                                           : TextOf(kPaidItemNameText + m_Gift.item) + times);
    PopIn(DailyRewardSpr->GetNode());
}

void DailyRewardPop::ShowDoubleButton(bool shown) const {
    AdsRewardBtn->SetActive(shown);
    // The grid is laid out again because the number of visible buttons has changed.
    RewardGrid->Get<UIGrid>().Reposition();
}

Routine DailyRewardPop::WaitingForAD() {
    co_await Until([] { return AdManager::Instance().IsAdReady(); });
    ShowDoubleButton(true);
    ReportAdEvent("hottime_exposure");
}

void DailyRewardPop::OnClickAddReward() {
    WatchVideo(*this, "hottime", [this] {
        // Doubles both fields, though a drawn gift uses just one: 300 gold becomes 600, or one
        // item becomes two and is captioned " x2". Hiding the button keeps it from being doubled
        // again, and AfterClose pays the new amount.
        m_Gift.gold *= 2;
        m_Gift.items *= 2;
        RewardCover->SetActive(true);
        ShowDoubleButton(false);
        ShowGift();
    });
}

void DailyRewardPop::BackButtonClick() {
    // The calendar follows this dialog only on the world map and only while a daily box is
    // waiting.
    if (PlayerData().DailyRewardGet && GameManager::Instance().GetGameState() == GAMESTATE::WorldMap) {
        Popup_Manager::Instance().Popup_Pop(GetNode());
        Popup_Manager::Instance().Popup_Push(Popup::Calendar);
    } else {
        SlideAway(*this);
    }
}

void DailyRewardPop::AfterClose() {
    // The gift is taken out of the field on every path, so it can't be paid a second time or
    // linger until the next showing.
    const Gift gift = std::exchange(m_Gift, {});
    if (std::exchange(GameManager::Instance().m_adsRewardchk, false)) {
        return;
    }
    TimeManager::Instance().DailySetting();
    AddPaidItem(gift.item, gift.items);
    // Exactly one of the two world map calls is made: GoldSetting for gold, NextMovechk for
    // anything else.
    if (gift.gold > 0) {
        WorldMapUI::Instance().GoldSetting(gift.gold);
    } else {
        WorldMapUI::Instance().NextMovechk();
    }
}

void Special_Gift::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kGoldBoxText), {540, 580});
    AddRays(view.body, {0, 80}, 340);
    gold_label = AddPrize(view.body, RewardSprite("gold_05"), "", {0, 90}, 200);
    AddParagraph(view.body, "Info", Localized(kGoldBoxInfoText), BodyText(), {0, -140}, {450, 100});
    AddTextButton(view.body, "collect", Localized(kCollectText), Paint::Green, view.foot,
                  [this] { BackButtonClick(); });
}

void Special_Gift::Init() {
    gold_label->SetText(fmt::format("+{}", StageItemManager::Instance().LastGettedGold));
}

void Special_Gift::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

void Special_Gift::AfterClose() {
    // Reads LastGettedGold again rather than keeping what Init showed, so the value must not
    // change while the dialog is open.
    WorldMapUI::Instance().GoldSetting(StageItemManager::Instance().LastGettedGold);
}

} // namespace vessimor
