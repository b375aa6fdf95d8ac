// What the store sells.
#pragma once

namespace vessimor {

// Table rows come from differences between these values, so the gold and package runs must stay
// consecutive.
enum class ProductKind {
    gold_1 = 1,
    gold_2,
    gold_3,
    gold_4,
    gold_5,
    gold_6,
    free_ads = 100,
    package_1 = 201,
    package_2,
    package_3,
    package_4,
    package_5,
    package_6,
    package_7,
    package_8,
    bank = 1000,
};

} // namespace vessimor
