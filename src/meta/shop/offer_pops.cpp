/*
 * Builds the offers and handles what follows when they are bought or turned down. The buy buttons
 * only ask the store; the outcome comes back through separate calls, where BuyResult hands out a
 * package and Adfreeinapp switches the ads off. The saved flags link the two halves: cards and
 * ResetUI read them to see what the player already owns. Closing differs from dialog to dialog,
 * since some offers stand between the player and the end of a stage.
 */
#include "meta/shop/offer_pops.h"

#include "data/save/security_player_prefs.h"
#include "engine/match/match_manager.h"
#include "meta/economy.h"
#include "meta/map/stage_item_manager.h"
#include "meta/shop/goods_view.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kRemoveAdsText = 2;
constexpr int kRemoveAdsInfoText = 3;
constexpr int kRemoveAdsBuyText = 4;
constexpr int kSaleText = 15;
constexpr int kSaleInfoText = 17;
constexpr int kThreeDaysText = 59;
constexpr int kPurchasedText = 130;
constexpr int kThanksText = 131;
constexpr int kSalePriceText = 133;
constexpr int kUsualPriceText = 134;
constexpr int kBuyText = 146;
constexpr int kPackagesText = 200;
constexpr int kBuyPackageText = 201;
constexpr int kBoughtText = 222;
constexpr int kStarterInfoText = 807;
constexpr int kStarterText = 1115;

// The starter package shows the gold of this shop row, while its price and item count come from
// the package table.
constexpr int kStarterShopRow = 6;
// The length of one list. It also sets a package's step within its list and marks the last step,
// which BuyResult treats differently.
constexpr int kListRows = 4;

// Indexed by package row, so the order matters. Pointers to members let one table serve both for
// reading a flag and for setting it. A ninth package needs a flag here first, as at() throws
// beyond the eighth.
constexpr std::array kBoughtFlags{&GameData::Packageitem1buychk, &GameData::Packageitem2buychk,
                                  &GameData::Packageitem3buychk, &GameData::Packageitem4buychk,
                                  &GameData::Packageitem5buychk, &GameData::Packageitem6buychk,
                                  &GameData::Packageitem7buychk, &GameData::Packageitem8buychk};

void RemoveChildren(const Node& node) {
    for (Node* child : node.Children()) {
        child->DestroyNow();
    }
}

// Every package grants gold, items and boosters, so the rows of both lists show all three.
void AddPackageCard(Node& grid, const Packageitem& goods, int row) {
    // Both lists reuse the same four pictures: row 5 is step 1 and shows gold_04 and step_2.
    const int step = row % kListRows;
    Node& card = AddImage(grid, "Package", "theme/card", {0, 0}, Vec2{540, 148}).GetNode();
    AddPrize(card, RewardSprite(fmt::format("gold_0{}", step + 3)), WithThousands(goods.glodcnt), {-196, 16}, 100);
    AddImage(card, "Step", RewardSprite(fmt::format("step_{}", step + 1)), {-246, 50}, Vec2{52});
    AddLabel(card, "Set", fmt::format("Set x {}", goods.itemcnt), BodyText(30), {-20, 30}, 220);
    AddPackageItems(card, {-20, -20}, goods.itemcnt, 32);
    // A bought package keeps its place in the list, but a label takes the place of the button, so
    // it cannot be bought here again.
    if (PlayerData().*kBoughtFlags.at(row)) {
        AddLabel(card, "Bought", Localized(kBoughtText), BodyText(), {182, 4}, 150);
        return;
    }
    AddLabel(card, "Buy", Localized(kBuyPackageText), BodyText(20), {182, 46}, 150);
    // The price from the table is the fallback while the store has none. The button's name counts
    // from 1, the product's row from 0.
    AddBuyButton(card, fmt::format("package_{}", row + 1), PackageProduct(row), "$" + goods.price, {182, -10},
                 {156, 76});
}

} // namespace

bool PackagePop::OfferOnQuit() {
    Popup_Manager& popups = Popup_Manager::Instance();
    auto& offer = popups.Get<PackagePop>(Popup::Package);
    // The saved purchase is tested first, so an owner does not touch the flag. For others the
    // first call sets it and goes on, and later calls return false, so the caller can carry on
    // with quitting.
    if (PlayerData().BuyPackage1 || std::exchange(offer.ShowPackage1, true)) {
        return false;
    }
    // Makes BackButtonClick simply close the offer, where a stage would otherwise bring up the
    // game over dialog.
    offer.QuitGame = true;
    popups.Popup_Pop();
    popups.Popup_Push(Popup::Package);
    return true;
}

void PackagePop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kStarterText), {570, 700});
    AddRays(view.body, {0, 130}, 380);
    AddSlot(view.body, "Slot", {0, -70}, {500, 100});
    // A node of its own, so that Init can replace the goods and leave the rest of the dialog
    // alone.
    m_Goods = view.body.AddChild("Goods");
    AddTwinkles(view.body, {0, 130}, {440, 220});
    AddParagraph(view.body, "Info", Localized(kStarterInfoText), BodyText(), {0, -200}, {480, 110});
    // A missing row gives an empty one, so the caption can be read even without a table.
    const LabelText price([] { return RowOrEmpty(Tables().m_packageitem, 0).price; });
    Breathe(AddBuyButton(view.body, "buy", ProductKind::package_1, price, view.foot, {280, 96}).GetNode());
}

void PackagePop::Init() {
    // Init can run again for a later opening, and the goods of the last one would otherwise remain
    // beneath the new ones.
    RemoveChildren(*m_Goods);
    AddPrize(*m_Goods, RewardSprite("gold_05"), WithThousands(RowOrEmpty(Tables().m_ShopList, kStarterShopRow).gold),
             {-70, 146}, 200);
    AddImage(*m_Goods, "NoAds", "icons/no_ads", {140, 120}, Vec2{128});
    AddPackageItems(*m_Goods, {0, -70}, RowOrEmpty(Tables().m_packageitem, 0).itemcnt, 64);
}

void PackagePop::BackButtonClick() {
    auto& driver = GetNode().Get<Parent_Pop>();
    // The first call has already cleared QuitGame. Without this check a second one during the
    // slide would take the other branch in a stage and push the game over dialog.
    if (driver.IsClosing()) {
        return;
    }
    // The exchange stands first so that the flag is cleared whichever way the test goes, and does
    // not affect the next opening.
    if (std::exchange(QuitGame, false) || !GameManager::Instance().IsInStage()) {
        driver.MoveToBottom();
    } else {
        Popup_Manager::Instance().Popup_Pop(GetNode());
        Popup_Manager::Instance().Popup_Push(Popup::GameOver);
    }
}

void PackagePop::ResetUI() {
    if (IsActiveAndEnabled() && PlayerData().BuyPackage1) {
        // Goes through the back button so that a purchase made during a stage also returns to the
        // game over dialog.
        BackButtonClick();
    }
}

Node& PackageListPop::BuildList() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kPackagesText), {604, 820});
    m_Grid = view.body.AddChild("Grid", {0, 4});
    m_Grid->Add<UIGrid>(Vec2{540, 156}, 1);
    // Lets a derived list add its own controls to the same dialog.
    return view.body;
}

void PackageListPop::GridSetting() const {
    // The old cards have to be gone before Reposition lays out the grid, or they would take up
    // places in it.
    RemoveChildren(*m_Grid);
    for (int row = m_FirstRow; row < m_FirstRow + kListRows; ++row) {
        // A row that the table lacks is skipped, which makes the list shorter and leaves no empty
        // card.
        if (const auto* goods = RowAt(Tables().m_packageitem, row)) {
            AddPackageCard(*m_Grid, *goods, row);
        }
    }
    m_Grid->Get<UIGrid>().Reposition();
}

void PackageListPop::BackButtonClick() {
    GetNode().Get<Parent_Pop>().ComeBackGame();
}

// The first list's packages hold gold and every item; the second's one item each, and its last all three.
void PackageListPop::BuyResult(int packageindex) const {
    const auto* goods = RowAt(Tables().m_packageitem, packageindex);
    // The place within this list, which also tells whether the package belongs to it. With
    // m_FirstRow at 4, package 2 gives -2 and is ignored, while package 5 gives 1.
    const int step = packageindex - m_FirstRow;
    if (!goods || step < 0 || step >= kListRows) {
        return;
    }
    const bool firstList = m_FirstRow == 0;
    AddGold(firstList ? goods->glodcnt : 0);
    for (int item = 0; item < kListRows - 1; ++item) {
        // In the second list, step 1 adds only item 1 and the others get 0; step 3, the last, adds
        // all three.
        AddPaidItem(item, firstList || step == item || step == kListRows - 1 ? goods->itemcnt : 0);
    }
    // Set before the list is rebuilt, so the new card already appears as bought.
    PlayerData().Set(PlayerData().*kBoughtFlags.at(packageindex), true);
    GridSetting();
}

void SpecialItemPop::Build() {
    // The list must exist first, as the check box goes onto the body that it returns.
    Node& body = BuildList();
    is3daychk = AddCheckBox(body, "three_days", {-180, -342}, 48);
    AddLabel(body, "ThreeDays", Localized(kThreeDaysText), BodyText(24, TextAlign::Left), {-146, -342}, 400);
}

void SpecialItemPop::BackButtonClick() {
    PackageListPop::BackButtonClick();
    if (is3daychk->IsOn()) {
        // The wish is not kept: the list only opens when it is asked for.
        SecurityPlayerPrefs::Save();
    }
}

void AD_Free::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kRemoveAdsText), {540, 560});
    AddRays(view.body, {0, 70}, 320);
    Sway(AddImage(view.body, "Picture", "icons/no_ads", {0, 70}, Vec2{176}).GetNode());
    AddParagraph(view.body, "Info", Localized(kRemoveAdsInfoText), BodyText(30), {0, -120}, {450, 130});
    AddBuyButton(view.body, "buy", ProductKind::free_ads, Localized(kRemoveAdsBuyText), view.foot, {280, 96});
}

void AD_Free::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
    const GameManager& game = GameManager::Instance();
    // If the offer came up while the player was leaving the stage, closing it completes the
    // leaving. Otherwise the stage just goes on.
    if (game.IsInStage() && (StageItemManager::Instance().playExitchk || game.playquitchk)) {
        MatchManager::Instance().EndGame();
    }
}

void AD_Free::ResetUI() {
    // Both tests matter: the dialog may not be open when this is called, and an open one stays
    // until the purchase has been saved.
    if (IsActiveAndEnabled() && PlayerData().AdsFreeChk) {
        Popup_Manager::Instance().Popup_Pop(GetNode());
    }
}

// The map waited with a cleared stage until the offer was out of the way.
void AD_Free::AfterClose() {
    // Cleared before the map resumes, so that nothing started below still finds the offer marked
    // as open.
    AdGates::Instance().addfree_popupchk = false;
    if (GameManager::Instance().newstageclear) {
        StageItemManager::Instance().StageStarSetting(StageItemManager::Instance().rewardstar);
    }
}

void AD_Free::Adfreeinapp() {
    // Sets the gate's flag as well as the saved one. ResetUI reads the saved flag, so it closes
    // the offer only after this has run.
    AdGates::Instance().m_add_displaychk = true;
    PlayerData().Set(PlayerData().AdsFreeChk, true);
}

// Both prices are localized texts and not numbers from a table or the store, so a change of price
// means a change in the translations.
void SuperSale::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kSaleText), {540, 660});
    AddRays(view.body, {0, 130}, 340);
    AddImage(view.body, "Picture", RewardSprite("gold_06"), {0, 130}, Vec2{200});
    AddLabel(view.body, "Before", Localized(kUsualPriceText), BodyText(), {0, -16}, 440);
    AddLabel(view.body, "Now", Localized(kSalePriceText), GoldText(52), {0, -76}, 460);
    AddParagraph(view.body, "Info", Localized(kSaleInfoText), BodyText(), {0, -184}, {450, 100});
    AddTextButton(view.body, "buy", Localized(kBuyText), Paint::Green, view.foot, [this] { BackButtonClick(); });
}

void SuperSale::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

// Fills a frame that the caller provides and keeps nothing, so showing and closing it is up to the
// caller.
void AddInappPop(Node& frame) {
    AddRibbon(frame, Localized(kPurchasedText), {0, 170});
    AddParagraph(frame, "Result", Localized(kThanksText), BodyText(30), {0, 0}, {450, 160});
}

} // namespace vessimor
