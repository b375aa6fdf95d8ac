/*
 * Holds the fixed layout of the map's four landscapes, one table of props for each, and returns
 * the table asked for. Positions count from the middle of a row 1024 wide and 512 high, so x stays
 * within 512 and y within 256 either way. A name is more than a picture: AddProps also picks the
 * prop's movement by its prefix, so a renamed sprite may stop moving.
 */
#include "meta/map/map_props.h"

#include <array>

namespace vessimor {
namespace {

// The first tree stands 420 left of the row's middle and 130 above it, at scale 1 because none is
// given.
constexpr auto kVillage = std::to_array<Prop>({
    {"tree_green", {-420, 130}},
    {"tree_apple", {-330, 140}, 0.9F},
    {"house_red", {-205, 90}},
    {"tree_green", {-85, 62}, 0.75F},
    {"house_blue", {-380, -60}, 0.9F},
    {"sheep", {-240, -20}, 0.9F},
    {"sheep", {-80, -14}, 0.75F},
    {"tree_green", {430, 120}},
    {"tree_apple", {250, 160}, 0.7F},
    {"windmill", {300, -10}},
    {"bush", {400, 0}},
    {"tree_apple", {440, -120}},
    {"tree_green", {-440, -200}},
    {"tree_apple", {-300, -220}},
});

constexpr auto kLake = std::to_array<Prop>({
    {"lily", {50, -150}},
    {"lily", {140, -196}},
    {"lily", {-90, 40}},
    {"lily", {-400, 90}},
    {"duck", {-140, 70}},
    {"duck", {-175, 88}, 0.65F},
    {"lighthouse", {-250, 54}},
    {"boat", {225, -165}},
    {"tree_green", {-440, 150}, 0.8F},
    {"tree_green", {290, 130}},
    {"house_blue", {400, 60}, 0.9F},
    {"tree_apple", {275, 10}, 0.85F},
    {"tree_green", {-420, -180}},
    {"tree_green", {-310, -210}},
    {"bush", {-365, -236}, 0.8F},
    {"bush", {190, 200}, 0.8F},
});

constexpr auto kMountains = std::to_array<Prop>({
    {"mountain", {-380, 80}, 0.75F},
    {"mountain", {-210, 50}},
    {"mountain", {370, -20}, 0.85F},
    {"mine", {-220, 40}},
    {"pine_snowy", {-60, 50}, 0.8F},
    {"crystal_purple", {30, 40}, 0.8F},
    {"pine_snowy", {-440, -20}, 0.9F},
    {"crystal_blue", {-310, -20}},
    {"crystal_red", {-140, -16}, 0.7F},
    {"pine_green", {260, 140}, 0.85F},
    {"pine_green", {460, 130}, 0.8F},
    {"pine_snowy", {275, -70}, 0.9F},
    {"crystal_purple", {300, -200}, 1.15F},
    {"pine_snowy", {420, -180}},
    {"crystal_green", {85, -200}, 0.7F},
    {"pine_green", {-400, -190}},
    {"pine_green", {-290, -220}},
});

constexpr auto kCastle = std::to_array<Prop>({
    {"tree_blossom", {-430, 130}},
    {"tree_autumn", {-340, 120}, 0.9F},
    {"castle", {-190, 4}, 0.94F},
    {"tree_blossom", {-370, 0}},
    {"tree_blossom", {0, 40}, 0.72F},
    {"tree_autumn", {270, 140}, 0.9F},
    {"tree_blossom", {400, 110}},
    {"house_purple", {320, -30}, 0.9F},
    {"tree_blossom", {170, -190}, 0.95F},
    {"tree_blossom", {290, -220}},
    {"tree_autumn", {420, -190}},
    {"tree_autumn", {-430, -190}},
    {"tree_blossom", {-300, -220}},
});

} // namespace

// The tables in kProps must follow the order of the Landscape enum, since the value is the index:
// Lake is 1 and gets kLake. The spans point at tables that last as long as the program, so a
// caller may keep them.
std::span<const Prop> PropsOf(Landscape landscape) {
    constexpr std::array<std::span<const Prop>, kLandscapeCount> kProps{kVillage, kLake, kMountains, kCastle};
    return kProps.at(static_cast<std::size_t>(landscape));
}

} // namespace vessimor
