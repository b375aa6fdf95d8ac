/*
 * Runs the sale of one paid item, chosen by Offer and kept in itemkind. The picture, the texts,
 * the price and the delivery all follow from that number, so one dialog serves every item. Gold
 * and video are two ways into Deliver, which adds the items and closes the dialog.
 */
#include "meta/shop/item_buy_pop.h"

#include "meta/economy.h"
#include "meta/gold_bar.h"
#include "meta/rewards/free_coin.h"
#include "presentation/sound/sound_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/wallet.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kTitleText = 185;
constexpr int kBuyThreeText = 186;
constexpr int kFirstPriceRow = 4;
constexpr int kItemsForGold = 3;
constexpr int kItemsForVideo = 1;

} // namespace

void ItemBuyPop::Offer(int item) {
    // Set before the push, because Init chooses the picture by it.
    Popup_Manager::Instance().Get<ItemBuyPop>(Popup::ItemBuy).itemkind = item;
    Popup_Manager::Instance().Popup_Push(Popup::ItemBuy);
}

void ItemBuyPop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kTitleText), {570, 740});
    GoldBar::Build(view.body, {-130, 236});
    FreeCoinMovie::Build(view.body, {190, 232}, FreeCoinMovie::Place::PaidItemDialog);
    AddRays(view.body, {0, 90}, 320);
    m_Picture = AddImage(view.body, "Item", "", {0, 90}, Vec2{180});
    Bob(m_Picture->GetNode());
    // Build does not know the item yet, so the texts are functions that read itemkind later. The
    // names, like the infos below, have consecutive text numbers in the order of the items.
    AddLabel(view.body, "Name", LabelText([this] { return TextOf(kPaidItemNameText + itemkind); }), GoldText(46),
             {0, -44}, 480);
    AddParagraph(view.body, "Info", LabelText([this] { return TextOf(kPaidItemInfoText + itemkind); }), BodyText(),
                 {0, -118}, {480, 80});

    AddLabel(view.body, "Three", Localized(kBuyThreeText), BodyText(24), {-128, -196}, 230);
    // Without a price row the button shows 0, but itembuy then sells nothing.
    AddIconTextButton(view.body, "buy", "theme/coin", LabelText([this] { return WithThousands(Price().value_or(0)); }),
                      Paint::Green, {-128, -270}, [this] { itembuy(); }, {240, 92});
    AddIconTextButton(view.body, "video", "theme/icon_video", fmt::format("+{}", kItemsForVideo), Paint::Blue,
                      {128, -270}, [this] { OnClickAdReward(); }, {240, 92});
}

void ItemBuyPop::Init() {
    m_Picture->SetSprite(PaidItemSprite(itemkind));
}

void ItemBuyPop::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

std::optional<int> ItemBuyPop::Price() const {
    // The items' prices start at row 4 of a shared table, so item 2 is priced in row 6. A row that
    // does not exist gives no price.
    const auto* row = RowAt(Tables().m_buyprice, kFirstPriceRow + itemkind);
    return row ? std::optional(row->buyprice) : std::nullopt;
}

void ItemBuyPop::itembuy() {
    const std::optional<int> price = Price();
    // PayGold both checks and charges, so it must not run without a price and has to come before
    // the delivery. A refused payment leads to the second branch; a missing price does nothing at
    // all.
    if (price && PayGold(*price)) {
        // Items count from 0 here and from 1 in the log, so item 0 is reported as item1.
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::useitem,
                                             fmt::format("item{}", itemkind + 1), -1);
        Deliver(kItemsForGold);
    } else if (price) {
        AdManager::ShowBanner(false);
    }
}

void ItemBuyPop::OnClickAdReward() {
    WatchVideo(*this, "ItemBuyAD", [this] {
        // Runs as the video's reward, so a video without one delivers nothing and leaves the
        // dialog open.
        Deliver(kItemsForVideo);
        ReportAdEvent("BuyItemAD");
    });
}

void ItemBuyPop::Deliver(int count) {
    SoundManager::Instance().PlayEffect("buy");
    AddPaidItem(itemkind, count);
    BackButtonClick();
}

} // namespace vessimor
