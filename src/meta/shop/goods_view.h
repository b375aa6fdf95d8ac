// The parts from which the shop and the offers show what is for sale.
#pragma once

#include "services/store/product_kind.h"
#include "ui/theme.h"

namespace vessimor {

// The store's own price, or the fallback while the store has none.
std::string PriceOf(ProductKind kind, const std::string& fallback);

// Buys the product. Its caption is the price.
UIButton& AddBuyButton(Node& parent, std::string name, ProductKind kind, LabelText fallbackPrice, Vec2 position,
                       Vec2 size = {168, 76});

// The three paid items and the three boosters in a row, with how many of each a package holds.
void AddPackageItems(Node& parent, Vec2 position, int count, float iconSize);

// A picture with an amount at its foot. Returns the amount's label, whose parent is the picture.
UILabel& AddPrize(Node& parent, std::string_view sprite, LabelText amount, Vec2 position, float size = 128);

std::string BoosterSprite(int booster);

// Package rows count from 0, the starter package.
ProductKind PackageProduct(int row);

} // namespace vessimor
