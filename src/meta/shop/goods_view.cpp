/*
 * Small builders for prices, buy buttons and goods, shared by the dialogs that sell something.
 * They keep no state: captions ask the store through PriceOf, and a tap passes the product on to
 * the purchaser.
 */
#include "meta/shop/goods_view.h"

#include "meta/economy.h"
#include "services/store/in_app_purchaser.h"

#include <fmt/core.h>

#include <array>

namespace vessimor {

std::string PriceOf(ProductKind kind, const std::string& fallback) {
    const std::string price = InAppPurchaser::Instance().LocalePrice(kind);
    // The store can lack a price in two ways, with an empty text or with its own marker.
    return price.empty() || price == InAppPurchaser::kNoPrice ? fallback : price;
}

UIButton& AddBuyButton(Node& parent, std::string name, ProductKind kind, LabelText fallbackPrice, Vec2 position,
                       Vec2 size) {
    // The price is looked up when the caption is read and not when the button is built, and so is
    // the fallback.
    const LabelText price([kind, fallback = std::move(fallbackPrice)] { return PriceOf(kind, fallback.Get()); });
    return AddTextButton(
        parent, std::move(name), price, Paint::Green, position, [kind] { InAppPurchaser::Instance().BuyProduct(kind); },
        size);
}

void AddPackageItems(Node& parent, Vec2 position, int count, float iconSize) {
    constexpr int kKinds = 3;
    Node& row = parent.AddChild("Items", position);
    for (int i = 0; i < 2 * kKinds; ++i) {
        // The first three turns show the paid items 0 to 2, the next three the boosters 0 to 2.
        AddImage(row, "Item", i < kKinds ? PaidItemSprite(i) : BoosterSprite(i - kKinds)).FitInto(Vec2{iconSize});
    }
    AddLabel(row, "Count", fmt::format("×{}", count), OutlinedText(iconSize * 0.68F), {0, 0}, iconSize * 1.2F);
    // Added after its cells; seven columns keep the six pictures and the count in one row.
    row.Add<UIGrid>(Vec2{iconSize + 1}, 2 * kKinds + 1);
}

UILabel& AddPrize(Node& parent, std::string_view sprite, LabelText amount, Vec2 position, float size) {
    UISprite& picture = AddImage(parent, "Prize", sprite, position, Vec2{size});
    return AddLabel(picture.GetNode(), "Amount", std::move(amount), OutlinedText(12 + size * 0.17F), {0, -size * 0.52F},
                    size * 2);
}

std::string BoosterSprite(int booster) {
    constexpr std::array kSprites{"icons/piece_line_c_red", "icons/piece_bomb_blue", "icons/piece_rainbow"};
    return kSprites.at(booster);
}

ProductKind PackageProduct(int row) {
    // Relies on the package products following one another in the enum: row 2 is the second after
    // package_1.
    return static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + row);
}

} // namespace vessimor
