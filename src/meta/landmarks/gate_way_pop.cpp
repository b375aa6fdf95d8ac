/*
 * Offers the player a way past the star gate for gold. Build shows the stars still missing and the
 * price, and UnlockClick takes the gold, sets a flag on the GameManager and closes the dialog.
 */
#include "meta/landmarks/gate_way_pop.h"

#include "meta/economy.h"
#include "meta/gold_bar.h"
#include "meta/map/stage_item_manager.h"
#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/wallet.h"

namespace vessimor {
namespace {

constexpr int kGateText = 11;
constexpr int kNeedStarsText = 12;
constexpr int kOrGoldText = 13;
constexpr int kUnlockText = 14;
// Read by both the price label and UnlockClick, so the sum shown is the sum charged.
constexpr int kPriceRow = 13;

} // namespace

void GateWayPop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kGateText), {560, 740});
    GoldBar::Build(view.body, {-130, 250});
    AddImage(view.body, "Gate", "meta/1_GateWay", {0, 110});
    AddParagraph(view.body, "Need", Localized(kNeedStarsText), BodyText(), {0, -30}, {470, 76});
    AddCounter(view.body, "Stars", "theme/star", {0, -104}, 170).SetText(LabelText([] {
        // With 40 stars needed and 43 owned this shows 0, not -3.
        return std::to_string(std::max(0, StageItemManager::Instance().NeedStar - PlayerData().MyStar));
    }));
    AddParagraph(view.body, "Or", Localized(kOrGoldText), BodyText(), {0, -184}, {470, 76});
    AddCounter(view.body, "Price", "theme/coin", {0, -258}, 190).SetText(LabelText([] {
        return WithThousands(RowOrEmpty(Tables().m_buyprice, kPriceRow).buyprice);
    }));
    AddTextButton(view.body, "unlock", Localized(kUnlockText), Paint::Gold, view.foot, [this] { UnlockClick(); });
}

void GateWayPop::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

void GateWayPop::UnlockClick() {
    const BuyPrice* price = RowAt(Tables().m_buyprice, kPriceRow);
    // Checked before paying, so a second tap while the dialog closes cannot charge again, and a
    // missing price row sells nothing.
    if (!price || GetNode().Get<Child_Pop>().IsClosing()) {
        return;
    }
    if (!PayGold(price->buyprice)) {
        return;
    }
    SoundManager::Instance().PlayEffect("buy");
    GameManager::Instance().unclokgoldchk = true;
    BackButtonClick();
}

} // namespace vessimor
