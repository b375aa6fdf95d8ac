/*
 * Plays whole stages with the bot instead of single blows. One test builds a small stage for each
 * kind of goal and expects the bot to win it; the other plays random boards twice, with and
 * without decoration, and expects the same result. SmallStageFor puts together what a goal needs:
 * pieces in the middle, exits or dens in the last row, spawn limits, and a count within reach.
 */
#include "pieces/piece_fixture.h"

#include "bot/random_boards.h"

#include <fmt/core.h>

#include <map>

namespace vessimor {
namespace {

using enum MissionKind;

// The middle of a small board, for the goals that need something on it.
const std::map<MissionKind, const char*> kMiddles = {
    {Donut, "donut . donut"},
    {Spiral, "spiral . spiral"},
    {Bread, "bread2 . bread3"},
    {LollyCage, ".+lolly2 . .+lolly1"},
    {IceCage, ".+ice2 . .+ice1"},
    {Cracker, "cracker7 . cracker7"},
    {Bottle, ".+bottle2 . ."},
    {S_Tree, "tree2 . tree1"},
    {Line_Line, "r- y| ."},
    {Cross_Line, "rx y| ."},
    {Cross_Cross, "rx yx ."},
    {Bomb_Line, "r* y- ."},
    {Bomb_Cross, "r* yx ."},
    {Bomb_Bomb, "r* y* ."},
    {Rainbow_Line, "@ y- ."},
    {Rainbow_Cross, "@ yx ."},
    {Rainbow_Bomb, "@ y* ."},
    {Rainbow_Rainbow, "@ @ ."},
    {TimeBomb, "r+timer . y+timer"},
    {Wafer, ".+wafer2 .+wafer1 .+wafer3"},
    {IceCream, "cream2 . cream1"},
    {Jam, ".+jam .+jam .+jam"},
    {Stele, ".+stele1+cover2 .+stele1+cover1 ."},
    {Crow, "crow . crow"},
    {Fish, "fish+net2 net2 ."},
};

Stage SmallStageFor(MissionKind kind) {
    const char* row = ". . . . . . . /";
    const char* last = IsFood(kind) ? ".+exit .+exit .+exit .+exit .+exit .+exit .+exit" : ". .+den . .+den . .+den .";
    // Makes seven rows of seven: three plain, one with the middle between two plain cells on each
    // side, two plain, and the last.
    Stage stage = DrawStage(fmt::format("{0}{0}{0} . . {1} . . /{0}{0}{2}", row,
                                        kMiddles.contains(kind) ? kMiddles.at(kind) : ". . .", last));
    // Colours past YELLOW are handed to chance, so that a drawn cell does not bring in a colour
    // that the next line leaves out.
    for (ColorType& color : stage.colors) {
        color = color > ColorType::YELLOW ? ColorType::Rnd : color;
    }
    stage.appearColor = {true, true, true, true, kind == Purple, kind == Orange};
    // Every kind of spawned piece may enter along the whole open line. The limits below decide
    // which of them appear.
    stage.defaultSpawnLine = stage.foodSpawnLine = stage.KeySpawnLine = stage.FootSpawnLine = kOpenSpawnLine;
    stage.food_MaxExist = stage.food_SpawnCnt = stage.Key_SpawnCnt = stage.Foot_SpawnCnt = 1;
    stage.Key_MaxExist = 3;
    stage.Bear_MaxExist = kind == Bear ? 3 : 0;
    if (kind == Lizard) {
        // The road runs along the bottom row, from the first den to the last.
        LayRoute(stage, PanelType::LizardLoad, WalkPath("b7-f7"));
        stage.Foot_MaxExist = 4;
    }
    stage.limit_Move = 30;
    stage.missionInfo.clear();
    const bool isRare = (kind >= Line && kind <= Rainbow_Rainbow) || IsFood(kind) || kind == Stele;
    // The conditions are tried in order: Score asks for 5000, a colour for 30, a rare kind such as
    // Stele for 1, and the rest for 2. The stage may still recount some of these from its board.
    AddGoal(stage, kind, kind == Score ? 5000 : kind <= Orange ? 30 : isRare ? 1 : 2);
    return stage;
}

TEST(WholeStages, TheBotWinsAStageOfEveryGoal) {
    // Goes through the enum itself, so a new kind is tested as soon as it exists and may need an
    // entry in kMiddles.
    for (const MissionKind kind : EnumValues<MissionKind>()) {
        // Nothing on a board reports these.
        if (kind == None || kind == Pearl || kind == Flower || kind == Wax) {
            continue;
        }
        SCOPED_TRACE(EnumName(kind));
        const Stage stage = SmallStageFor(kind);
        // A goal that starts at zero would be won without play and prove nothing.
        ASSERT_GT(MissionManager::MissionCopy(stage).at(0).count, 0);
        EXPECT_TRUE(PlayStage(stage, 1, Policy::greedy, 1).won);
    }
}

// If decoration drew from the random numbers of the rules, or held up a step, the score or the
// time of the same seed would differ.
TEST(WholeStages, RandomBoardsPlayOutTheSameWithAndWithoutDecoration) {
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        const RunResult bare = PlayRandomBoard(seed, false);
        const RunResult decorated = PlayRandomBoard(seed, true);
        EXPECT_FALSE(bare.stuck);
        EXPECT_EQ(bare.score, decorated.score);
        EXPECT_EQ(bare.gameSeconds, decorated.gameSeconds);
    }
}

} // namespace
} // namespace vessimor
