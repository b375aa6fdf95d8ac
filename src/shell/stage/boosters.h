// The three start boosters: how each looks, what it is called and what three of it cost.
#pragma once

#include <array>
#include <string_view>

namespace vessimor {

struct BoosterKind {
    std::string_view sprite;
    int nameText;
    int descriptionText;
    int ItemCost;
};

inline constexpr int kBoosterCount = 3;
inline constexpr int kBoostersPerPurchase = 3;

inline constexpr std::array<BoosterKind, kBoosterCount> kBoosterKinds{{
    {"icons/piece_line_c_red", 1005, 810, 1300},
    {"icons/piece_bomb_blue", 1006, 811, 1750},
    {"icons/piece_rainbow", 1007, 812, 2200},
}};

} // namespace vessimor
