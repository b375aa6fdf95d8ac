/*
 * Checks the lookup between enum values and their names, the stepping from one value to its
 * neighbour, and the reading of a RouteInfo from JSON.
 */
#include "core/route_info.h"
#include "core/stage.h"

#include <gtest/gtest.h>

namespace vessimor {
namespace {

TEST(NamedEnum, NamesFollowTheValuesAcrossGaps) {
    EXPECT_EQ(EnumName(ItemType::None), "None");
    EXPECT_EQ(EnumName(ItemType::Misson_Food6), "Misson_Food6");
    // The value 8 lies in a gap of ItemType, so its name is empty.
    EXPECT_EQ(EnumName(static_cast<ItemType>(8)), "");
    EXPECT_EQ(EnumFromName<PanelType>("Lolly_Cage"), static_cast<PanelType>(-10));
    EXPECT_EQ(EnumFromName<PanelType>("JewelTree_D"), static_cast<PanelType>(35));
    EXPECT_EQ(EnumFromName<ColorType>("Red"), std::nullopt);
    // These counts change whenever a value is added to either enum.
    EXPECT_EQ(EnumValues<PanelType>().size(), 47u);
    EXPECT_EQ(EnumValues<MissionKind>().size(), 48u);
}

TEST(NamedEnum, NeighboursGoRound) {
    EXPECT_EQ(Extensions::Next(RouteDir::Bottom), RouteDir::Left);
    EXPECT_EQ(Extensions::Before(RouteDir::Left), RouteDir::Bottom);
    EXPECT_EQ(Extensions::Next(ItemType::CondItem_Last), ItemType::Donut);
}

TEST(RouteInfo, RoundTripsAndReadsWhatIsMissingAsZero) {
    const RouteInfo route{RouteType::Mid, RouteDir::Top, RouteDir::Bottom, 9};
    EXPECT_EQ(RouteInfo::FromJson(route.ToJson()), route);
    // Type 7, "Up" and the quoted "9" each fall back to the default, and only Dir_Out is kept.
    EXPECT_EQ(RouteInfo::FromJson(R"({"Type": 7, "Dir_In": "Up", "Dir_Out": "Right", "WaropIndex": "9"})"),
              RouteInfo{.Dir_Out = RouteDir::Right});
    // Empty text, an array and a cut-off object all give a default route.
    for (const char* text : {"", "[1]", "{\"Type\""}) {
        EXPECT_EQ(RouteInfo::FromJson(text), RouteInfo{});
    }
}

} // namespace
} // namespace vessimor
