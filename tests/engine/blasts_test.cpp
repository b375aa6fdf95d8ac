/*
 * Fires special pieces from the middle of a nine by nine board and compares the cells that end up
 * empty with the cells the blast ought to hit. With gravity off nothing falls into the holes, so
 * an empty cell stands for a hit one. The usual path is StartAround, then a swap or a direct burst
 * of the middle cell, then RunCascade, and last ExpectEmptied or EmptyCells. A Reach takes offsets
 * from cell (4, 4), with x growing to the right and y downwards, so the top left cell is (-4, -4).
 */
#include "engine/board_fixture.h"

#include "engine/goals/mission_manager.h"

namespace vessimor {
namespace {

// Whether the cell that far from the middle of the board is emptied.
using Reach = bool (*)(int x, int y);

class Blasts : public BoardTest {
protected:
    // Puts the two pieces at (3, 4) and (4, 4), so that swapping them ends in the middle. The reds
    // at (0, 1) and (7, 8), which are offsets (-4, -3) and (3, 4), are distant targets for blasts
    // that go by colour. Each goal starts at 5, so one count leaves 4.
    void StartAround(const char* left, const char* middle, std::vector<MissionKind> goals = {}) {
        Stage stage = DrawStage(FullBoardWith({{{3, 4}, left}, {{4, 4}, middle}, {{0, 1}, "r"}, {{7, 8}, "r"}}));
        stage.isOrderSMission = true;
        for (const MissionKind kind : goals) {
            stage.missionInfo.push_back({MissionType::OrderS, kind, 5});
        }
        Start(stage);
        SwitchOffGravity();
    }

    // Checks each cell both ways: a full cell inside the reach fails, and so does an empty one
    // outside it.
    void ExpectEmptied(Reach reach) {
        for (const Ref<Board>& cell : Match().m_ListBoard) {
            EXPECT_EQ(!cell->m_Item, reach(cell->X - 4, cell->Y - 4)) << "cell " << cell->X << ", " << cell->Y;
        }
    }

    int EmptyCells() const {
        return kCellCount - static_cast<int>(std::ranges::count_if(Match().m_ListBoard, &Board::IsItemExist));
    }
};

TEST_F(Blasts, EachSpecialPieceHitsItsCells) {
    const std::pair<const char*, Reach> cases[] = {
        {"y-", [](int, int y) { return y == 0; }},
        {"y|", [](int x, int) { return x == 0; }},
        {"yx", [](int x, int y) { return abs(x) == abs(y); }},
        {"y*", [](int x, int y) { return abs(x) <= 1 && abs(y) <= 1; }},
    };
    for (const auto& [piece, reach] : cases) {
        SCOPED_TRACE(piece);
        StartAround(".", piece);
        // A direct burst has no partner, so the holes are those of this one piece.
        Cell(4, 4).Brust({});
        RunCascade();
        ExpectEmptied(reach);
    }
}

TEST_F(Blasts, ALoneRainbowAndTheBonusPiecesHitTheirCells) {
    // The rainbow's second condition picks out exactly the two distant reds: y - x = 1 with x + y
    // = -7 gives (-4, -3), and with x + y = 7 it gives (3, 4).
    const std::pair<ItemType, Reach> cases[] = {
        {ItemType::Rainbow, [](int x, int y) { return (x == 0 && y == 0) || (y - x == 1 && abs(x + y) == 7); }},
        {ItemType::BonusCross, [](int x, int y) { return abs(x) == abs(y) && abs(x) <= 1; }},
        {ItemType::BonusBomb, [](int x, int y) { return abs(x) + abs(y) <= 1; }},
    };
    for (const auto& [type, reach] : cases) {
        SCOPED_TRACE(EnumName(type));
        StartAround(".", ".");
        // A lone rainbow has no partner to give it a colour. With red as the one colour in the
        // list, the cells it hits are known beforehand.
        Match().m_AppearColor = {ColorType::RED};
        Cell(4, 4).GenItem(type, ColorType::None);
        Cell(4, 4).Brust({});
        RunCascade();
        ExpectEmptied(reach);
    }
}

TEST_F(Blasts, ARainbowMakesLinesOrButterfliesOfItsPartnersColour) {
    StartAround("@", "r-");
    Swap({3, 4}, {4, 4});
    RunCascade();
    for (const IVec2 red : {IVec2{0, 1}, IVec2{4, 4}, IVec2{7, 8}}) {
        // Either the row or the column of each red may be the swept one, so the test takes
        // whichever is empty and does not depend on the direction chosen.
        const auto isSwept = [](const Cells& line) { return std::ranges::none_of(line, &Board::IsItemExist); };
        EXPECT_TRUE(isSwept(Cell(0, red.y).GetBoardDir(SQR_DIR::RIGHT)) ||
                    isSwept(Cell(red.x, 0).GetBoardDir(SQR_DIR::BOTTOM)));
    }

    StartAround("@", "r^");
    Swap({3, 4}, {4, 4});
    RunCascade();
    // 1 + 3 + 3 = 7, which holds only if the three targets differ from one another and from the
    // reds.
    EXPECT_EQ(EmptyCells(), 7) << "the rainbow, three reds and their three targets";
}

TEST_F(Blasts, EachPairHitsItsCellsAndCountsOnce) {
    const Reach star = [](int x, int y) { return x == 0 || y == 0 || abs(x) == abs(y); };
    // Offsets are from the cell dragged onto. In the single rainbow case the red ends at (0, 0)
    // and the rainbow at (-1, 0), beside the two distant reds. With a cross, the diagonal y - x =
    // 1 runs through both distant reds and the rainbow's own cell. With a bomb, the squares round
    // the distant reds are cut off by the edges, so the one round (-4, -3) keeps only x from -4 to
    // -3.
    const struct {
        const char* dragged;
        const char* onto;
        MissionKind goal;
        Reach reach;
    } cases[] = {
        {"y-", "y|", MissionKind::Line_Line, [](int x, int y) { return x == 0 || y == 0; }},
        {"y-", "yx", MissionKind::Cross_Line, star},
        {"yx", "yx", MissionKind::Cross_Cross, star},
        {"y|", "y*", MissionKind::Bomb_Line, [](int x, int y) { return abs(x) <= 1 || abs(y) <= 1; }},
        {"y*", "yx", MissionKind::Bomb_Cross, [](int x, int y) { return abs(abs(x) - abs(y)) <= 1; }},
        {"y*", "y*", MissionKind::Bomb_Bomb, [](int x, int y) { return abs(x) <= 2 && abs(y) <= 2; }},
        {"@", "@", MissionKind::Rainbow_Rainbow, [](int, int) { return true; }},
        {"r", "@", MissionKind::Rainbow,
         [](int x, int y) { return (y == 0 && (x == 0 || x == -1)) || (x == -4 && y == -3) || (x == 3 && y == 4); }},
        {"@", "rx", MissionKind::Rainbow_Cross,
         [](int x, int y) { return abs(x) == abs(y) || y - x == 1 || abs(x + y) == 7; }},
        {"@", "r*", MissionKind::Rainbow_Bomb,
         [](int x, int y) { return (abs(x) <= 1 && abs(y) <= 1) || (x <= -3 && y <= -2) || (x >= 2 && y >= 3); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.goal));
        std::vector<MissionKind> goals = {test.goal};
        // The rainbow goal is watched in every case, but must not be listed twice when it is the
        // goal under test.
        if (test.goal != MissionKind::Rainbow) {
            goals.push_back(MissionKind::Rainbow);
        }
        StartAround(test.dragged, test.onto, goals);
        Swap({3, 4}, {4, 4});
        RunCascade();
        ExpectEmptied(test.reach);
        // One pair takes the goal from 5 to 4; a 3 would mean that it was counted twice.
        EXPECT_EQ(MissionManager::Instance().GetMissionLeftCnt(test.goal), 4);
        // Whatever its partner, a pair with a rainbow counts one rainbow.
        const bool hasRainbow = test.dragged == std::string_view("@") || test.onto == std::string_view("@");
        EXPECT_EQ(MissionManager::Instance().GetMissionLeftCnt(MissionKind::Rainbow), hasRainbow ? 4 : 5);
        EXPECT_EQ(Item::CountOf(ItemType::Rainbow), 0);
    }
}

// Ring r comes at 1.43 + 0.125 (r - 1) s, and the flag is held until one ring's wait after the last of the eight.
// Each wait takes whole steps: the first ring comes after 9 + 29 + 18 + 30 steps (0.15, 0.48, 0.3 and 0.5 s), and
// 0.125 s is 8 steps, so the flag ends 150 steps in. The crash begins after the first two waits and lasts 30 steps.
TEST_F(Blasts, TwoRainbowsHitRingByRingTheDraggedOnesCellButNotThePartners) {
    StartAround("@+wafer1", "@+wafer1");
    // Taken before the swap, while cell (3, 4) still holds the dragged rainbow.
    const Node& dragged = Cell(3, 4).m_Item->GetNode();
    Swap({3, 4}, {4, 4});
    ASSERT_TRUE(Match().SpecialEffect) << "the pair starts with the swap";
    std::array<int, 4> ringHits{}; // the step at which the cell r above the centre is hit, for r = 1 to 4
    std::vector<float> heights;    // of the dragged rainbow, at each step until it goes back to the pool
    int step = 0;
    for (; Match().SpecialEffect; ++step) {
        ASSERT_LT(step, 10 * kStepsPerSecond) << "the flag is never cleared";
        heights.push_back(dragged.Position().y);
        for (int ring = 1; ring <= 4; ++ring) {
            const Board& cell = Cell(4, 4 - ring);
            // A hit shows either as a missing piece or as one that is still bursting. The zero
            // test keeps the first such step and ignores later ones.
            if (ringHits.at(ring - 1) == 0 && (!cell.m_Item || cell.m_ItemBrusting)) {
                ringHits.at(ring - 1) = step;
            }
        }
        game.GetWorld().Step();
    }
    // 9 + 29 + 18 + 30 = 86 for the first ring, then 8 more for each of the next. The eighth comes
    // at 86 + 7 * 8 = 142, and one more wait gives the 150 below.
    EXPECT_EQ(ringHits, (std::array{86, 94, 102, 110}));
    EXPECT_EQ(step, 150);
    constexpr int kCrashStarts = 9 + 29;
    EXPECT_NEAR(heights.at(kCrashStarts + 30) - heights.at(kCrashStarts), -1.05F, 0.01F)
        << "the crash takes it down by its swing from where it is then, just short of the top";

    RunCascade();
    // The wafers tell the two cells apart: the one the drag began on is hit and loses its wafer,
    // the partner's keeps it.
    EXPECT_EQ(Cell(3, 4).GetPanel(PanelType::Wafer_floor), nullptr);
    EXPECT_NE(Cell(4, 4).GetPanel(PanelType::Wafer_floor), nullptr);
}

TEST_F(Blasts, AButterflyGoesForTheGoalWithWhatItCarries) {
    const std::pair<const char*, Reach> cases[] = {
        {"y-", [](int x, int y) { return y == -3 || (y == 0 && (x == 0 || x == -1)); }},
        {"y|", [](int x, int y) { return x == -4 || (y == 0 && (x == 0 || x == -1)); }},
        {"yx", [](int x, int y) { return y - x == 1 || x + y == -7 || (x == 0 && y == 0); }},
        {"y*", [](int x, int y) { return (x <= -3 && y <= -2) || (y == 0 && (x == 0 || x == -1)); }},
    };
    // The goal asks for red and the one red drawn is at offset (-4, -3), so the carried blast must
    // go off there and not in the middle. The two swapped cells empty as well; for the cross, (-1,
    // 0) already lies on the diagonal y - x = 1.
    for (const auto& [carried, reach] : cases) {
        SCOPED_TRACE(carried);
        Stage stage = DrawStage(FullBoardWith({{{3, 4}, carried}, {{4, 4}, "y^"}, {{0, 1}, "r"}}));
        stage.isOrderNMission = true;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 5}};
        Start(stage);
        SwitchOffGravity();
        Swap({3, 4}, {4, 4});
        RunCascade();
        ExpectEmptied(reach);
    }
}

TEST_F(Blasts, TwoButterfliesHitThreeDifferentCells) {
    StartAround("y^", "y^");
    Swap({3, 4}, {4, 4});
    RunCascade();
    // Two butterflies and three targets. If two of them chose the same cell, fewer than five would
    // be empty.
    EXPECT_EQ(EmptyCells(), 5);
    EXPECT_EQ(Item::CountOf(ItemType::Butterfly), 0);
}

TEST_F(Blasts, TheTurnWaitsForARayThatIsCrossingHoles) {
    // The red lies beyond seven holes. If the matching step ended before the ray had crossed them,
    // RunCascade would return with the red still in place.
    Start("y- ~ ~ ~ ~ ~ ~ ~ r");
    Cell(0, 0).Brust({});
    RunCascade();
    EXPECT_EQ(Picture(9, 1), "_ ~ ~ ~ ~ ~ ~ ~ _");
}

TEST_F(Blasts, ANewStageStopsTheBlastsOfTheLast) {
    StartAround("@", "@");
    Swap({3, 4}, {4, 4});
    // 1.5 s is 90 steps, which falls between the first ring at 86 and the second at 94, so most of
    // the blast is still to come when the new stage starts. The 3 s wait further down outlasts the
    // rest of it.
    Wait(1.5F);
    StartAround(".", ".");
    EXPECT_FALSE(Match().SpecialEffect);
    Wait(3);
    EXPECT_EQ(EmptyCells(), 0);
    EXPECT_EQ(Match().GameScore, 0);
}

} // namespace
} // namespace vessimor
