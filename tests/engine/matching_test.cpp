/*
 * Checks matching and falling on small drawn boards: what a match leaves behind, how it scores,
 * and which way pieces go past holes, blocks and warps. Tests of shape switch gravity off to keep
 * the holes visible; tests of falling start from a board with gaps and call RunCascade without a
 * swap. The last test needs no match at all, as it traces the outline of a set of tiles directly.
 */
#include "engine/board_fixture.h"

#include "engine/dressing/border.h"
#include "engine/goals/mission_manager.h"
#include "scene/drawing/drawable.h"

namespace vessimor {
namespace {

using Matching = BoardTest;

// Three in line leave nothing. Four in a row leave a column piece and four in a column a row
// piece, five leave a rainbow, a corner a bomb, a T a cross and a square a butterfly. Each appears
// on the cell that was dragged onto.
TEST_F(Matching, EachShapeLeavesItsPieceOnTheSwappedCell) {
    const struct {
        const char* before;
        IVec2 from, to;
        const char* after;
    } cases[] = {
        {"r r y . . / . . r . . / . . . . .", {2, 1}, {2, 0}, "_ _ _ . . / . . y . . / . . . . ."},
        {"r r y r . / . . r . . / . . . . .", {2, 1}, {2, 0}, "_ _ r| _ . / . . y . . / . . . . ."},
        {"r r y r r / . . r . . / . . . . .", {2, 1}, {2, 0}, "_ _ @ _ _ / . . y . . / . . . . ."},
        {"r r y r . / . . r . . / . . r . .", {3, 0}, {2, 0}, "_ _ r* y . / . . _ . . / . . _ . ."},
        {". . r . . / . r y r . / . . r . . / . . r . .", {2, 0}, {2, 1}, ". . y . . / . _ rx _ . / . . _ . ."},
        {"r r . . . / r y r . . / . . . . .", {2, 1}, {1, 1}, "_ _ . . . / _ r^ y . . / . . . . ."},
        {"r . . . . / y r . . . / r . . . . / r . . . .", {1, 1}, {0, 1}, "_ . . . . / r- y . . . / _ . . . ."},
    };
    for (const auto& test : cases) {
        Start(test.before);
        SwitchOffGravity();
        Swap(test.from, test.to);
        RunCascade();
        // Only the top three rows are compared, so the fourth row of the last two drawings does
        // not show.
        EXPECT_EQ(Picture(5, 3), test.after) << test.before;
        // One move is taken from the 20 that a drawn stage starts with.
        EXPECT_EQ(Match().m_CSD.limit_Move, 19);
    }
}

TEST_F(Matching, ASwapWithoutAMatchSlidesBackForNothing) {
    Start("r y r / . . .");
    Swap({0, 0}, {1, 0});
    EXPECT_EQ(Picture(3, 1), "r y r");
    // The piece must be back at its exact place, not merely belong to the cell again.
    EXPECT_EQ(Cell(0, 0).m_Item->Position(), Cell(0, 0).GetBoardPos());
    EXPECT_EQ(Match().m_CSD.limit_Move, 20);
}

TEST_F(Matching, CascadesRaiseTheComboAndCountForTheGoal) {
    Stage stage = DrawStage("y _ _ _ / r r . r / . y y .");
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 10}};
    Start(stage);
    Swap({3, 1}, {2, 1});
    RunCascade();
    // Three reds at 20 each make 60. The yellow drops one row but finds no line there, so there is
    // no second match.
    EXPECT_EQ(Match().GameScore, 3 * 20);
    EXPECT_EQ(MissionManager::Instance().GetMissionLeftCnt(MissionKind::Red), 7);

    Start("y ~ ~ ~ / r ~ ~ ~ / . r ~ ~ / r y y ~");
    Swap({1, 2}, {0, 2});
    RunCascade();
    // The reds score 60, then the yellow falls three rows into a line of three that counts double,
    // 120. The 60 of the game before is gone, as the new start clears the score.
    EXPECT_EQ(Match().GameScore, 3 * 20 + 3 * 20 * 2);
}

TEST_F(Matching, PiecesFallThroughGapsAndRoundBlocks) {
    // In turn: a plain fall, a fall through a hole, a slide sideways round a block, and a full row
    // of blocks that lets nothing pass.
    const std::pair<const char*, const char*> cases[] = {
        {"r ~ / y ~ / _ ~", "_ ~ / r ~ / y ~"},
        {"r ~ / ~ ~ / _ ~", "_ ~ / ~ ~ / r ~"},
        {"# r / _ # / _ #", "# _ / _ # / r #"},
        {"r r / # # / _ _", "r r / # # / _ _"},
    };
    for (const auto& [before, after] : cases) {
        Start(before);
        RunCascade();
        EXPECT_EQ(Picture(2, 3), after) << before;
    }
}

TEST_F(Matching, APieceIsHiddenWhileItCrossesAHole) {
    game.GetWorld().SetShowsDecoration(true);
    Start("r / ~ / ~ / _");
    const Node& piece = Cell(0, 0).m_Item->GetNode();
    // Held by reference, so that it shows the clip as it changes during the fall.
    const std::optional<Rect>& clip = piece.Get<DrawGroup>().Clip();
    Match().ResumeMatching();
    // Height shrinks as the piece falls, so this stops when it has reached the middle of the first
    // hole.
    while (piece.Position().y > Cell(0, 1).GetBoardPos().y) {
        game.GetWorld().Step();
    }
    ASSERT_TRUE(clip);
    // An empty clip hides the piece completely, whereas no clip at all, as after landing, shows it
    // whole.
    EXPECT_EQ(clip->Size(), Vec2(0));
    RunCascade();
    EXPECT_FALSE(clip);
}

TEST_F(Matching, PiecesFallWithEachOfTheFourGravities) {
    // The direction names the side the pieces come from, so with U the piece ends at the bottom.
    const std::pair<DROP_DIR, const char*> cases[] = {
        {DROP_DIR::U, "_ _ _ / _ _ _ / _ r _"},
        {DROP_DIR::D, "_ r _ / _ _ _ / _ _ _"},
        {DROP_DIR::L, "_ _ _ / _ _ r / _ _ _"},
        {DROP_DIR::R, "_ _ _ / r _ _ / _ _ _"},
    };
    for (const auto& [feed, after] : cases) {
        Stage stage = DrawStage("_ _ _ / _ r _ / _ _ _");
        stage.isUseGravity = true;
        stage.DropDirs.assign(kCellCount, {feed});
        Start(stage);
        RunCascade();
        EXPECT_EQ(Picture(3, 3), after);

        // With the spawn line open, new pieces must come in from that same side until no cell is
        // empty.
        stage.defaultSpawnLine = kOpenSpawnLine;
        Start(stage);
        RunCascade();
        EXPECT_EQ(Picture(3, 3).find('_'), std::string::npos) << EnumName(feed);
    }
}

TEST_F(Matching, AWarpCarriesPiecesAndACircleOfFeedsComesToRest) {
    Stage warped = DrawStage("r ~ _ / y ~ _");
    warped.panels[CellIndex(0, 1)].listinfo.push_back({PanelType::Warp_In, 0, 1});
    warped.panels[CellIndex(2, 0)].listinfo.push_back({PanelType::Warp_Out, 0, 1});
    Start(warped);
    RunCascade();
    // The yellow goes in at (0, 1), comes out at (2, 0) and falls on to (2, 1), which frees the
    // way for the red behind it.
    EXPECT_EQ(Picture(3, 2), "_ ~ r / _ ~ y");

    Stage circle = DrawStage("r y / _ .");
    circle.isUseGravity = true;
    circle.CreateGravity();
    circle.DropDirs[CellIndex(0, 0)] = {DROP_DIR::R, DROP_DIR::List};
    circle.DropDirs[CellIndex(1, 0)] = {DROP_DIR::D};
    circle.DropDirs[CellIndex(1, 1)] = {DROP_DIR::L};
    Start(circle);
    // Pieces fed round in a ring with one gap could chase each other for ever. No picture is
    // compared; the time limit in RunCascade is the check.
    RunCascade();
}

TEST(Outline, FollowsTheEdgeAndEveryHole) {
    PerCell<bool> tiles;
    tiles.fill(true);
    tiles[CellIndex(4, 4)] = false;
    const std::vector<Border::Path> ring = Border::TraceOutlines(tiles);
    ASSERT_EQ(ring.size(), 2U);
    // Nine unit edges on each of four sides make 36, and the single missing tile makes 4.
    EXPECT_EQ(ring[0].size(), 36U);
    EXPECT_EQ(ring[1].size(), 4U);

    PerCell<bool> touching{};
    touching[CellIndex(0, 0)] = touching[CellIndex(1, 1)] = true;
    // Two tiles that meet only at a corner are traced as one path.
    EXPECT_EQ(Border::TraceOutlines(touching).size(), 1U);
}

} // namespace
} // namespace vessimor
