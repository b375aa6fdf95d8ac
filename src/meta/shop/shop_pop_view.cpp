/*
 * Builds the shop's window and refills its list from the tables. Build makes the fixed parts and
 * keeps references to them, so it has to come before GridSetting. GridSetting clears the list and
 * adds the starter package, the other packages, the gold packs and the removal of ads, from top to
 * bottom. A row finds its place from the number of rows already in the list, so the order of the
 * calls is the order on screen.
 */
#include "meta/shop/shop_pop.h"

#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/gold_bar.h"
#include "meta/rewards/free_coin.h"
#include "meta/rewards/star_reward_box.h"
#include "meta/shop/goods_view.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "ui/ui_scroll_view.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kRemoveAdsText = 2;
constexpr int kShopText = 129;
constexpr int kBoughtText = 222;
constexpr int kStarterText = 1115;
constexpr int kMostPopularText = 1116;
constexpr int kBestValueText = 1117;

constexpr int kGoldPacks = 6; // the first rows of the table; the packages follow
constexpr int kShopPackages = 7;
constexpr int kMostPopularPack = 1;
constexpr int kBestValuePack = 5;

constexpr Vec2 kListSize{556, 740};
constexpr Vec2 kRowSize{548, 128};
constexpr float kRowStep = 132;
constexpr Vec2 kButtonPlace{184, 2};

Node& AddRow(Node& list, std::string_view picture) {
    // Rows hang from the top of a centred list: with a height of 740 the first centre is 370 - 66
    // - 8 = 296, the second 164. The count has to be read before the row is added.
    const float y = kListSize.y / 2 - kRowStep * (static_cast<float>(list.ChildCount()) + 0.5F) - 8;
    Node& row = AddImage(list, "Row", "theme/card", {0, y}, kRowSize).GetNode();
    AddImage(row, "Picture", picture, {-208, 4}).FitInto({108, 108});
    return row;
}

void AddTag(Node& row, int text) {
    Node& tag = AddImage(row, "Tag", "meta/tag", {kButtonPlace.x, 52}, Vec2{168, 34}).GetNode();
    AddLabel(tag, "Text", Localized(text), PaintedText(Paint::Pink, 18), {0, 1}, 132);
}

void AddBoughtMark(Node& row) {
    AddImage(row, "Tick", "theme/tick", kButtonPlace + Vec2{0, 16});
    AddLabel(row, "Bought", Localized(kBoughtText), BodyText(22), kButtonPlace - Vec2{0, 28}, 150);
}

void AddGoldAmount(Node& row, const ShopList& goods, float y) {
    // The second amount appears while the sale runs and the two amounts differ, so a row without a
    // sale bonus keeps its plain figure.
    const bool sale = TimeManager::Instance().supersaletimechk && goods.salegold != goods.gold;
    const std::string amount =
        sale ? fmt::format("[C8B090]{}[-] › {}", WithThousands(goods.gold), WithThousands(goods.salegold))
             : WithThousands(goods.gold);
    TextStyle style = GoldText(40);
    style.align = TextAlign::Left;
    AddLabel(row, "Gold", amount, style, {-142, y}, 226);
}

Node& AddPackageRow(Node& list, const ShopList& goods, int package) {
    // The picture changes with every second package: 1 shows gold_03, 2 and 3 show gold_04, 4 and
    // 5 gold_05, and 6 gold_06.
    Node& row =
        AddRow(list, RewardSprite(package == 0 ? "giftbox" : fmt::format("gold_0{}", std::min(3 + package / 2, 6))));
    AddGoldAmount(row, goods, 26);
    AddPackageItems(row, {-27, -22}, RowOrEmpty(Tables().m_packageitem, package).itemcnt, 33);
    AddImage(row, "NoAds", "icons/no_ads", {-244, -30}, Vec2{48});
    if (package == 0 && PlayerData().BuyPackage1) {
        AddBoughtMark(row);
    } else {
        AddBuyButton(row, fmt::format("package_{}", package + 1), PackageProduct(package), goods.price, kButtonPlace);
    }
    return row;
}

void AddGoldRow(Node& list, const ShopList& goods, int pack) {
    Node& row = AddRow(list, RewardSprite(fmt::format("gold_0{}", pack + 1)));
    AddGoldAmount(row, goods, 4);
    // Relies on the gold products following gold_1 in the enum in the order of the table: pack 2
    // gets the button gold_3 and the value two after gold_1.
    const auto product = static_cast<ProductKind>(static_cast<int>(ProductKind::gold_1) + pack);
    AddBuyButton(row, fmt::format("gold_{}", pack + 1), product, goods.price, kButtonPlace);
    if (pack == kMostPopularPack || pack == kBestValuePack) {
        AddTag(row, pack == kMostPopularPack ? kMostPopularText : kBestValueText);
    }
}

void AddRemoveAdsRow(Node& list, const std::string& price) {
    Node& row = AddRow(list, "icons/no_ads");
    AddParagraph(row, "Name", Localized(kRemoveAdsText), BodyText(32, TextAlign::Left), {-142, 4}, {226, 90});
    if (PlayerData().AdsFreeChk) {
        AddBoughtMark(row);
    } else {
        AddBuyButton(row, "free_ads", ProductKind::free_ads, price, kButtonPlace);
    }
}

} // namespace

void ShopPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kShopText), {612, 1000});
    m_nowgold = GoldBar::Build(view.body, {-160, 356});
    saletime = AddLabel(view.body, "SaleTime", "", OutlinedText(22), {-160, 310}, 200);
    freecoin = FreeCoinMovie::Build(view.body, {24, 364}, FreeCoinMovie::Place::Shop);
    FreeCoinMovie::AddLadderButton(view.body, {106, 364});
    StarRewardBox::Build(view.body, {210, 364});
    _ShopItemList = AddScrollView(view.body, "List", {0, -92}, kListSize);
}

void ShopPop::GridSetting() const {
    Node& list = _ShopItemList->Content();
    for (Node* row : list.Children()) {
        // The old rows must be gone at once: a row still counted as a child would push the new
        // ones down by 132.
        row->DestroyNow();
    }
    const std::vector<ShopList>& goods = Tables().m_ShopList;
    const ShopList* starter = RowAt(goods, kGoldPacks);
    if (starter) {
        AddTag(AddPackageRow(list, *starter, 0), kStarterText);
    }
    // Counts down from 12 to 0, so packages 6 to 1 come first and then gold packs 5 to 0. Index 6
    // is the starter, already placed above, and matches neither branch. Rows missing from the
    // table are skipped.
    for (int index = kGoldPacks + kShopPackages - 1; index >= 0; --index) {
        if (const auto* row = RowAt(goods, index); row && index > kGoldPacks) {
            AddPackageRow(list, *row, index - kGoldPacks);
        } else if (row && index < kGoldPacks) {
            AddGoldRow(list, *row, index);
        }
    }
    AddRemoveAdsRow(list, RowOrEmpty(goods, kGoldPacks).price);
    // With all 14 rows the content is 14 * 132 + 12 = 1860 high, which leaves 1120 to scroll
    // beyond the 740 in view.
    _ShopItemList->SetRange(0, kRowStep * static_cast<float>(list.ChildCount()) + 12 - kListSize.y);
}

} // namespace vessimor
