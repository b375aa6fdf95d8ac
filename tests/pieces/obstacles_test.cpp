/*
 * Checks how blockers and special cells react to blows, items and passing moves, each on a tiny
 * drawn board. A test draws a stage, adjusts its goals or tables, starts it without gravity,
 * strikes cells or passes moves until the turn is decided, and compares the board with a second
 * drawing. Without gravity nothing falls into a cleared cell, so "_" marks exactly what has gone.
 * The item tables belong to shared managers, so a test clears the one it uses before filling it.
 */
#include "pieces/piece_fixture.h"

#include "engine/items/item_manager.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

using Obstacles = PieceTest;
using enum MissionKind;

// Each row strikes the top-left cell once, but neighbours can react too. In "r y+lolly2 / y+lolly1
// ." the blow bursts r, and both cages beside it lose a layer, so two are counted.
TEST_F(Obstacles, OneHammerBlowOnTheFirstCell) {
    const struct {
        const char* before;
        const char* after;
        MissionKind goal;
        int counted;
        bool allLayers = false; // the hit goes on through every layer of the cell
    } cases[] = {
        {"r+wafer2 .+wafer1", "wafer1 .+wafer1", Wafer, 1},
        {"r+wafer1+ice2 .", "r+wafer1+ice1 .", IceCage, 1},
        {"r y+ice1", "_ y+ice1", IceCage, 0},
        {"r y+lolly2 / y+lolly1 .", "_ y+lolly1 / y .", LollyCage, 2},
        {"bread1 bread1", "_ bread1", Bread, 1},
        {"r bread5 / bread1 bread1", "_ bread4 / _ bread1", Bread, 2},
        {"r cracker1 / cracker2 .", "_ _ / cracker2 .", Cracker, 1},
        {"cracker4 .", "_ .", Cracker, 1},
        {"r tree3", "_ tree2", S_Tree, 1},
        {"r cream2 / churn .", "_ cream1 / churn .", IceCream, 1},
        {"r donut / spiral donut", "_ _ / _ donut", Donut, 1},
        {"spiral spiral", "_ spiral", Spiral, 1},
        {"r+timer .", "_ .", TimeBomb, 1},
        {"r+bear .", "_ .", Bear, 1},
        {"r+chameleon .", "_ .", Red, 0},
        {"food1 .", "food1 .", StrawberryCake, 0},
        {"r+monster .", "r+monster .", Red, 0},
        {"r+bottle1 y+key", "r+bottle1 y+key", Bottle, 0},
        {"r+key y+bottle1 / y+bottle2 r+key", "_ y / y+bottle1 r+key", Bottle, 2},
        {"r+key y+bottle1 / . r+key", "_ y / . r", Bottle, 1},
        {"r+stele1+cover1 y+stele1+cover1", "stele1 y+stele1+cover1", Stele, 0},
        {"r+stele1+cover1 y+stele1", "_ y", Stele, 1},
        {"crow . crow", "crow . crow", Crow, 0},
        {"r crow / crow .", "_ _ / _ .", Crow, 2},
        {"fish+net3 net2 / net3 .", "net2 net2 / fish+net3 .", Fish, 0},
        {"fish+net2 .", "fish+net1 .", Fish, 0},
        {"r fish+net1", "_ _", Fish, 1},
        {"r-+jam . # .", "jam jam # jam", Jam, 2},
        {"r+wafer1+ice2 .", "r+ice1 .", Wafer, 1, true},
        {"r+wafer2+ice1 .", "r+wafer1 .", IceCage, 1, true},
        // A crow goes at once, and counts all its defence and one more.
        {"crow . crow", "_ . crow", Crow, 2, true},
    };
    for (const auto& [before, after, goal, counted, allLayers] : cases) {
        SCOPED_TRACE(before);
        Stage stage = DrawStage(before);
        AddGoal(stage, goal, 9);
        StartStill(stage);
        // Set by hand: no stage sets it, and a new stage leaves it as it was.
        Cell(0, 0).m_isAllBrust = allLayers;
        // Read after the start, because the stage may recount a goal from its board and the 9 need
        // not survive. Only the fall in this number is compared.
        const int wanted = Left(goal);
        Hammer(0, 0);
        ExpectBoard(after);
        EXPECT_EQ(wanted - Left(goal), counted);
    }
}

// The first two blows only reveal their crows, which stay while another is still hidden. The third
// crow goes at once and counts 2, which lets the other two leave at 1 each, so 4 in all.
TEST_F(Obstacles, OnceTheLastHiddenCrowGoesWithAllItsLayersTheRevealedOnesLeave) {
    Stage stage = DrawStage("crow crow crow");
    AddGoal(stage, Crow, 9);
    StartStill(stage);
    Hammer(0, 0);
    Hammer(1, 0);
    ExpectBoard("crow crow crow");
    Cell(2, 0).m_isAllBrust = true;
    Hammer(2, 0);
    Wait(2);
    FinishTurn();
    ExpectBoard("_ _ _");
    EXPECT_EQ(9 - Left(Crow), 4);
}

// The cross runs along the row and the column of cell (1, 1). A gap or a # does not stop it: the
// cells beyond are still cleared. A spiral or a tree takes the hit and shields what lies behind
// it, so the last "." of that row and of that column stays.
TEST_F(Obstacles, TheCrossBombAndTheThunderHitTheirCells) {
    const struct {
        void (AbilityManager::*item)(Board&);
        const char* before;
        const char* after;
    } cases[] = {
        {&AbilityManager::CrossBomb, ". . . . / . . . . / . . . .", ". _ . . / _ _ _ _ / . _ . ."},
        {&AbilityManager::CrossBomb, "~ ~ ~ ~ / . bread2 ~ . / ~ # ~ ~ / ~ . ~ ~",
         "~ ~ ~ ~ / _ bread1 ~ _ / ~ # ~ ~ / ~ _ ~ ~"},
        {&AbilityManager::CrossBomb, "~ ~ ~ ~ / ~ _ spiral . / ~ tree2 ~ ~ / ~ . ~ ~",
         "~ ~ ~ ~ / ~ _ _ . / ~ tree1 ~ ~ / ~ . ~ ~"},
        {&AbilityManager::ColorThunder, "r . y r+ice1 / . r . . / y . r+bear .", "_ . y r / . _ . . / y . _ ."},
        {&AbilityManager::ColorThunder, "r . / . donut", "r . / . donut"},
    };
    // The thunder goes by the colour of the struck cell. With r there, every r on the board is
    // hit, r+ice1 loses only its ice, and each y stays. A donut has no colour to go by, so nothing
    // changes.
    for (const auto& [item, before, after] : cases) {
        SCOPED_TRACE(before);
        StartStill(before);
        (AbilityManager::Instance().*item)(Cell(1, 1));
        FinishTurn();
        ExpectBoard(after);
        // Using an item spends no move.
        EXPECT_EQ(Match().m_CSD.limit_Move, 20);
    }
}

// On a belt the Bread3 outcome gives way to a plain piece, while the chameleon, which is carried
// by a piece, still comes out.
TEST_F(Obstacles, ABoxOpensIntoWhatItsRowWeighs) {
    const std::tuple<MysteryItemType, bool, const char*> cases[] = {
        {MysteryItemType::Bomb, false, "r*"},
        {MysteryItemType::XLine_Ice, false, "r-+ice1"},
        {MysteryItemType::Rainbow, false, "@"},
        {MysteryItemType::Bread3, false, "bread3"},
        {MysteryItemType::Bread3, true, "r"},
        {MysteryItemType::IceCream, false, "cream1"},
        {MysteryItemType::Normal_Lolly, false, "r+lolly1"},
        {MysteryItemType::Chameleon, true, "r+chameleon"},
    };
    for (const auto& [outcome, onBelt, after] : cases) {
        // A reference into the shared manager. Clearing it first drops the weight that the
        // previous case left behind.
        MysteryData& table = ItemManager::Instance().m_MysteryData = {};
        // With a single weight in the row, the random draw can have only one outcome.
        table.List_Prob[0][static_cast<int>(outcome)] = 1;
        // Comes after the weight is written, so that the totals include it.
        table.InitTotal();
        Stage stage = DrawStage("r+box .");
        if (onBelt) {
            LayRoute(stage, PanelType::ConveyerBelt, {0, 1});
        }
        StartStill(stage);
        Hammer(0, 0);
        ExpectBoard(after);
    }
}

TEST_F(Obstacles, ATreeLeavesAPieceBehind) {
    S_TreeData& table = ItemManager::Instance().m_S_TreeData = {};
    // The only weight is on the ghost, so what the felled tree leaves is certain. The first blow
    // just takes a layer, and the second replaces the tree.
    table.List_Prob[0][static_cast<int>(S_TreeItemType::Ghost)] = 1;
    table.InitTotal();
    StartStill("tree2");
    Hammer(0, 0);
    ExpectBoard("tree1");
    Hammer(0, 0);
    ExpectBoard("ghost");
}

// A cake takes two counted hits on each of its four quarters, eight in all. The eight blows of the
// loop include one that does not count, so they make seven and the cake still stands.
TEST_F(Obstacles, TheEighthHitOnACakeClearsTheBoardButNotAnotherCake) {
    Stage stage = DrawStage("cakeA cakeB . cakeA cakeB . . . r / cakeC cakeD . cakeC cakeD . . . .");
    stage.missionInfo.clear();
    // The only r lies at the far end of the top row, out of reach of the blows themselves, so only
    // the blast can meet this goal.
    AddGoal(stage, Red, 1);
    StartStill(stage);
    // A third blow on a quarter does not count.
    for (const IVec2 at : {IVec2{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}}) {
        Hammer(at.x, at.y);
    }
    // Only the left three columns are compared, which hold the first cake.
    ExpectBoard("cakeA cakeB . / cakeC cakeD .");

    // With no moves left, the stage can end as Clear only if the goal that the blast meets is
    // honoured.
    Match().m_CSD.limit_Move = 0;
    Hammer(1, 1);
    ExpectBoard("_ _ _ cakeA cakeB _ _ _ _ / _ _ _ cakeC cakeD _ _ _ _");
    EXPECT_EQ(Cell(3, 0).CakeQuarter()->Defence, 3);
    EXPECT_EQ(Match().m_StepType, StepType::Clear);
}

// The quarter drawn with 1 is gone after a single blow. The other three must then supply the rest
// of the eight, so they take more than a plain quarter would: in the first row B takes four, C two
// and D the last.
TEST_F(Obstacles, ACakeThatHasLostAQuarterStillBlastsAtTheEighthHit) {
    const struct {
        const char* cake;
        std::vector<IVec2> blows; // the last is the eighth hit
    } cases[] = {
        {"cakeA1 cakeB5 . / cakeC5 cakeD5 . / . . .", {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}}},
        {"cakeA3 cakeB3 . / cakeC4 cakeD1 . / . . .", {{1, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 1}}},
    };
    for (const auto& [cake, blows] : cases) {
        SCOPED_TRACE(cake);
        StartStill(cake);
        for (std::size_t blow = 0; blow + 1 < blows.size(); ++blow) {
            Hammer(blows[blow].x, blows[blow].y);
        }
        // After seven blows exactly one quarter is missing, which shows that the blast below
        // starts from an incomplete cake.
        EXPECT_EQ(Panel::CountOf(PanelType::Cake_A) + Panel::CountOf(PanelType::Cake_B) +
                      Panel::CountOf(PanelType::Cake_C) + Panel::CountOf(PanelType::Cake_D),
                  3);
        Hammer(blows.back().x, blows.back().y);
        ExpectBoard("_ _ _ / _ _ _ / _ _ _");
    }
}

// Two quarters never make a cake. Sixteen blows, eight on each, are twice what sets off a whole
// one, and both quarters are still there.
TEST_F(Obstacles, APartialCakeNeverBlasts) {
    StartStill("cakeB9 cakeA9 .");
    for (int blow = 0; blow < 16; ++blow) {
        Hammer(blow % 2, 0);
    }
    ExpectBoard("cakeB cakeA .");
}

// The blow reveals the lower crow. The swap then lifts r into the top row, and the three r burst
// beside the other crow, which was the last one hidden. Both crows leave after the only move is
// spent, and the stage must still count as won.
TEST_F(Obstacles, TheLastCrowRevealedByTheLastMoveWinsTheStage) {
    Stage stage = DrawStage("r r y crow / . . r . / crow . . .");
    stage.missionInfo.clear();
    AddGoal(stage, Crow, 2);
    stage.limit_Move = 1;
    StartStill(stage);
    Hammer(0, 2);
    Swap({2, 1}, {2, 0});
    FinishTurn();
    EXPECT_EQ(Match().m_StepType, StepType::Clear);
}

// The gifts land on the three "." cells, and the gaps stay empty.
TEST_F(Obstacles, AJewelTreeScattersItsGiftsAtTheFourthHit) {
    Stage stage = DrawStage("jewelA jewelB . ~ . / jewelC jewelD ~ . ~");
    stage.JewelTreeItem.fill(ItemType::Donut);
    StartStill(stage);
    // A hit that is cut short leaves nothing behind for the next stage.
    AbilityManager::Instance().Hammer(Cell(0, 0));
    StartStill(stage);
    for (int blow = 0; blow < 4; ++blow) {
        // Runs before each blow, so it also proves that three blows are not enough and that the
        // hit cut short above was forgotten.
        EXPECT_EQ(CellsHolding(ItemType::Donut), 0);
        // Strikes a second quarter in the same turn. The two hits together count as one, or the
        // gifts would come after two rounds instead of four.
        Cell(0, 1).Brust({});
        Hammer(1, 1);
    }
    ExpectBoard("jewelA jewelA donut ~ donut / jewelA jewelA ~ donut ~");
    EXPECT_EQ(Item::CountOf(ItemType::Donut), 3);
}

// A tile's picture is off while a layer that its cell names lies on it. Cell 0 loses its wafer and
// shows the tile. Cell 1 loses only the ice, so the wafer goes on hiding it.
TEST_F(Obstacles, TheTileIsHiddenUnderARoadAnExitAndTheLayersThatTheCellNames) {
    Stage stage = DrawStage("r+wafer1 y+wafer1+ice1 . . .");
    LayRoute(stage, PanelType::LizardLoad, {3, 4});
    // Set by hand: the template names no layer.
    for (const int x : {0, 1}) {
        Cell(x, 0).HideDefaultPanel = {PanelType::Wafer_floor, PanelType::Ice_Cage};
    }
    StartStill(stage);
    // Asks the live picture on each call, so the same check serves before and after the blows.
    const auto shown = [this](int x) { return Cell(x, 0).m_DefaultPanel->Picture().IsEnabled(); };
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3)) << "a road";
    EXPECT_FALSE(shown(4)) << "the road's end and the exit";

    Hammer(0, 0);
    Hammer(1, 0);
    ExpectBoard("_ y+wafer1 . .+lizard _");
    EXPECT_TRUE(shown(0)) << "its last hiding layer has gone";
    EXPECT_FALSE(shown(1));
}

// Of the four rings only the first is fed: y has the wrong colour, r- is not plain, and the last r
// is caged. The fed ring turns into a line piece of its colour, and either direction will do.
TEST_F(Obstacles, ARingTakesOnlyAPlainPieceOfItsColour) {
    StartStill("r y r- r+ice1 / ring1 ring1 ring1 ring1");
    PassMove();
    ExpectBoard("_ y r- r+ice1");
    EXPECT_TRUE(WordFor(Cell(0, 1)) == "r-" || WordFor(Cell(0, 1)) == "r|");
    EXPECT_EQ(Panel::CountOf(PanelType::Ring), 3);
}

// A blow on the cream holds it back for the next move, and only the move after that lets it
// spread. It goes to the right, because r- on its left is spared.
TEST_F(Obstacles, IceCreamSpreadsAfterAMoveThatLeftItAlone) {
    Stage stage = DrawStage("r- cream3 . . .");
    // The count of 0 is replaced from the board. The later 4 is the sum of the layers of two
    // creams with two each.
    AddGoal(stage, IceCream, 0);
    StartStill(stage);
    Hammer(1, 0);
    PassMove();
    ExpectBoard("r- cream2 . . .");
    PassMove();
    ExpectBoard("r- cream2 cream2 . .");
    EXPECT_EQ(Left(IceCream), 4);

    stage = DrawStage("churn . .");
    // The churn makes cream on every second move, so the first pass must change nothing.
    stage.IceCreamCreator_Interval = 2;
    StartStill(stage);
    PassMove();
    ExpectBoard("churn . .");
    PassMove();
    ExpectBoard("churn cream1 .");
}

// The count falls from 2 to 1 with the first move and to 0 with the second. The hammer between
// them is no move and must not tick it.
TEST_F(Obstacles, ATimeBombFailsTheStageAtZero) {
    Stage stage = DrawStage("r+timer .");
    stage.TimeBomb_FirstCount = 2;
    StartStill(stage);
    PassMove();
    Hammer(1, 0);
    EXPECT_FALSE(MissionManager::Instance().IsTimeBombOver);
    PassMove();
    EXPECT_EQ(MissionManager::Instance().m_FailType, FailType::TimeBombOver);
}

// The chameleon changes colour with the move and completes three r, which burst together with the
// bomb. The count has reached 0 by then, so the failure stands.
TEST_F(Obstacles, ATimeBombAtZeroFailsTheStageEvenIfItThenBursts) {
    Stage stage = DrawStage("r+timer r y+chameleon");
    stage.appearColor = {true, true};
    stage.TimeBomb_FirstCount = 1;
    StartStill(stage);
    PassMove();
    ExpectBoard("_ _ _");
    EXPECT_EQ(MissionManager::Instance().m_FailType, FailType::TimeBombOver);
}

// Each cell's content moves one step along a1, b1, b2, a2 and back to a1, the empty cell included.
// The bomb goes from a2 to a1, still ticks just once, and is not doubled on the way.
TEST_F(Obstacles, ABeltCarriesItsPiecesRoundUnlessItIsBroken) {
    Stage stage = DrawStage("r _ / r+timer y");
    LayRoute(stage, PanelType::ConveyerBelt, WalkPath("a1-b1-b2-a2"));
    StartStill(stage);
    PassMove();
    ExpectBoard("r+timer r / y _");
    EXPECT_EQ(Cell(0, 0).m_Item->m_Value, stage.TimeBomb_FirstCount - 1);
    EXPECT_EQ(Item::CountOf(ItemType::TimeBomb), 1);

    // Takes the belt off b1, the second cell, so the ring is no longer closed and nothing moves.
    stage.panels[1].listinfo.pop_back();
    StartStill(stage);
    PassMove();
    ExpectBoard("r _ / r+timer y");
}

} // namespace
} // namespace vessimor
