/*
 * Compares what the look-ahead foresees with what the board then does, and checks a few small
 * parts beside it: the pop of a cell, the spread of a grid and the counts taken from a stage. The
 * look-ahead must leave the real board as it is, so the first test reads the picture after the
 * forecast and lets the pieces fall only later.
 */
#include "engine/board_fixture.h"

#include "engine/board/look_ahead.h"
#include "engine/board/match_search.h"
#include "engine/dressing/grid_resizer.h"
#include "engine/goals/stage_goals.h"
#include "ui/layout.h"

namespace vessimor {
namespace {

using Foresight = BoardTest;

TEST_F(Foresight, ItPredictsWhereThePiecesWillFallAndMovesNone) {
    Start("r / r / _ / y / _");
    Cell(0, 3).JamPanelCreate();
    LookAhead ahead;
    ahead.VirtualMyGravityDropItemRow(Cell(0, 4));
    EXPECT_EQ(Picture(1, 5), "r / r / _ / y+jam / _");

    bool isJam = false;
    Cells run;
    // In the forecast the yellow drops to the bottom and the reds to rows 2 and 3. Starting from a
    // count of 1, the search upwards adds those two and gives 3, and it passes the jam on row 3.
    EXPECT_EQ(ahead.VirtualFindMatches_Dir_Recursive(Cell(0, 4), ColorType::RED, SQR_DIR::TOP, isJam, run, 1), 3);
    EXPECT_TRUE(isJam);
    isJam = false;
    // The real reds are still on rows 0 and 1, so the same search from row 2 also gives 3 but
    // meets no jam.
    EXPECT_EQ(FindMatches_Dir_Recursive(Cell(0, 2), ColorType::RED, SQR_DIR::TOP, isJam, 1), 3);
    EXPECT_FALSE(isJam);

    RunCascade();
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(ahead.VirtualItem(Cell(0, y)), Cell(0, y).m_Item) << y;
    }
}

TEST_F(Foresight, ARestartedPopEndsWhereTheCellBelongs) {
    Start("r");
    const Vec3 rest = Cell(0, 0).GetBoardPos();
    for (int i = 0; i < 2; ++i) {
        // The second call comes while the first pop is still running. If the pop took its start
        // from where the cell is at that moment, it would end in the wrong place.
        Cell(0, 0).PointJamPanel(0);
        Wait(0.1F);
        EXPECT_LT(Cell(0, 0).GetBoardPos().z, rest.z);
    }
    Wait(0.3F);
    EXPECT_EQ(Cell(0, 0).GetBoardPos(), rest);
}

TEST_F(Foresight, AGridSpreadsItsChildrenOverItsWidth) {
    Node& row = game.GetWorld().SceneRoot().AddChild("Row");
    for (int i = 0; i < 4; ++i) {
        row.AddChild("Slot");
    }
    row.Add<UIGrid>(Vec2{1, 1}, 4);
    row.Add<GridResizer>(310.0F, 80.0F, 10.0F);
    const auto pitch = [&] { return row.Child(1).Position().x - row.Child(0).Position().x; };
    Wait(0.1F);
    EXPECT_FLOAT_EQ(pitch(), 90);
    // A slot that is switched off takes no room, so the other three move from 90 to 100 apart.
    row.Child(3).SetActive(false);
    Wait(0.1F);
    EXPECT_FLOAT_EQ(pitch(), 100);
}

TEST(StageCounts, LayersCountByTheirHitsAndASteleOnce) {
    Stage stage = DrawStage("r y @");
    stage.panels[0].listinfo.push_back({PanelType::Stele, 2, 0});
    stage.panels[1].listinfo.push_back({PanelType::Stele, 2, 0});
    stage.panels[2].listinfo.push_back({PanelType::Wafer_floor, 3});
    EXPECT_EQ(GetAllItemTypeCnt(stage).at(ItemType::Normal), 2);
    // Two cells carry a stele but it counts as one, while the single wafer of three layers counts
    // as three.
    EXPECT_EQ(GetAllPanelTypeCnt(stage).at(PanelType::Stele), 1);
    EXPECT_EQ(GetAllPanelTypeCnt(stage).at(PanelType::Wafer_floor), 3);
}

TEST(StageCounts, AnIceCreamGoalAddsOnlyTheDefencesAboveNothing) {
    Stage stage = DrawStage("cream2 . . cream1");
    stage.panels[1].listinfo.push_back({PanelType::IceCream_Block, 0});
    stage.panels[2].listinfo.push_back({PanelType::IceCream_Block, -1});
    stage.isIceCreamMission = true;
    stage.missionInfo = {{MissionType::IceCream, MissionKind::IceCream, 9}};
    RecountGoals(stage);
    // 2 + 1 = 3 from the two creams. The blocks at 0 and -1 change nothing, and the 9 given before
    // is replaced.
    EXPECT_EQ(stage.missionInfo.at(0).count, 3);
}

} // namespace
} // namespace vessimor
