/*
 * Follows a stage from its text to its tuned form: BuildStage turns a parsed design into a Stage,
 * CheckStage lists the rules it breaks, and Tune fits it to a win rate. Built and OpenStage let a
 * case give just the goals and options that matter to it. The tuner is tried with a made-up player
 * whose results depend on nothing but the stage and the seed, so its win rates are repeatable.
 */
#include "core/cell_names.h"
#include "core/route_info.h"
#include "stages/stage_builder.h"
#include "stages/stage_rules.h"
#include "stages/stage_survey.h"
#include "stages/tuner.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Half of the width and just over half of the height: mirroring turns five columns by three rows
// into nine by five, a1 to i5, with the middle column and row not doubled.
constexpr const char* kOpenBoard = "\n.....\n.....\n.....\n=";

Stage Built(const std::string& text) {
    return BuildStage(ParseDesigns(text).at(0), {});
}

Stage OpenStage(const std::string& goalsAndOptions) {
    return Built("1 Test | fair 5 | " + goalsAndOptions + kOpenBoard);
}

TEST(StageDesign, MirrorsItsDrawingsAndStacksThemBottomFirst) {
    // Two drawings side by side are two layers, the left one below. The marks at b1 land on four
    // cells by mirroring, and a Wafer goal without a number is counted from the board: four cells
    // of 2 make 8.
    const Stage stage = Built("1 Test | fair 4 | Wafer Green:10\n-j... .2...\n>.... .....\n=");

    for (const int cell : ParseCells("b1,h1,b3,h3")) {
        EXPECT_THAT(stage.panels[cell].listinfo,
                    ElementsAre(PanelData{PanelType::Default_Full, -1}, PanelData{PanelType::Wafer_floor, 2},
                                PanelData{PanelType::Ice_Cage, 2}));
    }
    EXPECT_EQ(stage.items[ParseCell("i3")], ItemType::None);
    EXPECT_EQ(FeedSide(stage, ParseCell("a2")), DROP_DIR::L);
    EXPECT_EQ(FeedSide(stage, ParseCell("i2")), DROP_DIR::R);
    EXPECT_EQ(stage.missionInfo.at(0).count, 8);
    EXPECT_TRUE(stage.appearColor[2]);
    EXPECT_EQ(std::ranges::count(stage.appearColor, true), 4);
}

TEST(StageDesign, ARouteKnowsItsCornersAndEnds) {
    const Stage stage = OpenStage("Red:9 | belt=b2-c2-c3");
    const auto route = [&](const char* cell) {
        return RouteInfo::FromJson(FindLayer(stage, ParseCell(cell), PanelType::ConveyerBelt)->addData);
    };

    EXPECT_EQ(route("b2"), (RouteInfo{RouteType::Start, RouteDir::Left, RouteDir::Right, 10}));
    // The belt turns here, so it comes in from the left and goes out through the bottom. The ends
    // have one neighbour each and take the opposite side as their other.
    EXPECT_EQ(route("c2"), (RouteInfo{RouteType::Mid, RouteDir::Left, RouteDir::Bottom, 10}));
    EXPECT_EQ(route("c3"), (RouteInfo{RouteType::End, RouteDir::Top, RouteDir::Bottom, 10}));
}

TEST(StageDesign, MistakesInTheTextAreRefused) {
    for (const char* mistake :
         {"Reds:9", "Red", "Wafer:3 | 1=a1", "Red:9 | speed=3", "Red:9 | N=a1", "Red:9 | 1=j1", "Red:9 | belt=a1-b2",
          "Red:9 | C=a1-b1", "Stele | S=a1", "Red:9 | donut=3", "Red:9\n..."}) {
        EXPECT_THROW(OpenStage(mistake), std::runtime_error) << mistake;
    }
}

TEST(StageRules, EachBrokenRuleIsFound) {
    const auto layer = [](Stage& stage, const char* cell) -> PanelData& {
        return stage.panels[ParseCell(cell)].listinfo.back();
    };
    const auto strip = [](const char* cell) {
        return [=](Stage& stage) { stage.panels[ParseCell(cell)].listinfo.pop_back(); };
    };
    const struct {
        const char* design;
        const char* problem;
        // Without damage the design itself breaks the rule. With it, the design has to pass first,
        // so that the problem found can only come from the damage.
        std::function<void(Stage&)> damage = nullptr;
    } cases[] = {
        {"Red:1 Blue:1 Green:1 Yellow:1 Purple:1", "too many goals"},
        {"Pearl:3", "cannot be a goal"},
        {"Hamburger:1", "cannot be a goal"},
        {"Score:5000 Red:3", "stand alone"},
        {"Red:3 | S=a1-b1", "steles are no goal"},
        {"Wafer", "count of Wafer"},
        {"TimeBomb Bear:3 | T=a1", "time bomb"},
        {"Red:3 | i=a1-i5", "no opening move"},
        {"Red:3 | #=c2-e2", "d3 never fills"},
        {"Red:3 | warp=a5>a1", "circle"},
        {"Lizard | road=a1-a4 belt=c1-e1", "belts"},
        {"Lizard | road=a1-a4 road=c1-c4", "exactly one lizard"},
        {"Red:3", "flag", [](Stage& stage) { stage.isOrderNMission = false; }},
        {"Red:3", "colours",
         [](Stage& stage) {
             stage.appearColor = {true, true};
         }},
        {"Red:3", "moves", [](Stage& stage) { stage.limit_Move = 41; }},
        {"Crow | @=a5,b5", "count of Crow", strip("a5")},
        {"Red:3 | 1=a1 i=a1", "bottom first", [](Stage& stage) { std::ranges::reverse(stage.panels[0].listinfo); }},
        {"Red:3 | C=a4-b5", "nothing whole", strip("b5")},
        {"Red:3 | C=a4-b5", "wrong defence", [&](Stage& stage) { layer(stage, "a4").defence = 2; }},
        {"Stele | S=a1-b1", "uncovered", strip("b1")},
        {"Red:3 | belt=a1-d1", "without an end", strip("d1")},
        {"Red:3 | belt=a1-d1", "without a start", strip("a1")},
        {"Lizard | road=a1-a4", "exit", strip("a4")},
    };
    for (const auto& [design, problem, damage] : cases) {
        Stage stage = OpenStage(design);
        if (damage) {
            EXPECT_THAT(CheckStage(stage), IsEmpty()) << design;
            damage(stage);
        }
        EXPECT_THAT(CheckStage(stage), Contains(HasSubstr(problem))) << design;
    }
}

// Takes from a half to one and a half moves for each jewel of the goal, by its seed.
Attempt PlaySteadily(const Stage& stage, std::uint64_t seed) {
    // 37 shares no factor with 100, so seeds 0 to 99 give each luck from 0 to 99 once. Seed 1 has
    // luck 37: a goal of 70 then needs 70 * 87 / 100 = 60 moves and scores 16300.
    const int luck = static_cast<int>(seed * 37 % 100);
    const int need = stage.missionInfo.at(0).count * (50 + luck) / 100;
    return {need <= stage.limit_Move, need, 20000 - 100 * luck};
}

std::vector<Attempt> SteadyPlayer(const Stage& stage, const Seeds& seeds) {
    std::vector<Attempt> attempts;
    std::ranges::transform(seeds, std::back_inserter(attempts),
                           [&](std::uint64_t seed) { return PlaySteadily(stage, seed); });
    return attempts;
}

TEST(StageTuner, ReachesTheWinRateOfEachDifficultyWithinTheMoveLimits) {
    // Seventy jewels take this player 35 to 104 moves, so a limit of 40 wins just 9 times in 100,
    // with luck 0 to 8; eight jewels take 4 to 11.
    for (const char* heading : {"1 Long | hard 5 | Red:70", "2 Short | easy 5 | Red:8", "3 Fine | fair 5 | Red:25"}) {
        const Design design = ParseDesigns(heading + std::string(kOpenBoard)).at(0);
        const Stage stage = BuildStage(design, Tune(design, 100, SteadyPlayer).tuning);
        double wins = 0;
        double threeStars = 0;
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            const Attempt attempt = PlaySteadily(stage, seed);
            wins += attempt.won;
            threeStars += attempt.won && attempt.score >= stage.scoreStar3;
        }
        EXPECT_THAT(CheckStage(stage), IsEmpty()) << heading;
        EXPECT_NEAR(wins / 100, TargetWinRate(design.difficulty), 0.04) << heading;
        // Counted among the wins, not among all attempts: about a quarter of them should earn
        // three stars.
        EXPECT_NEAR(threeStars / wins, 0.25, 0.07) << heading;
    }
}

} // namespace
} // namespace vessimor
