/*
 * Checks the pieces that act by themselves or react in special ways: bears, chameleons, lizards,
 * food, ghosts and monsters. A test draws a small board as text, with "/" between rows and "+"
 * joining what shares a cell, then passes a move or strikes a cell and compares the result in the
 * same notation or by the goal left. Cell(x, y) counts from 0 at the top left of the drawing. A
 * lizard also needs a route laid over the drawn cells before the stage starts.
 */
#include "pieces/piece_fixture.h"

#include "bot/bot.h"
#include "pieces/creatures/jelly_mon.h"
#include "pieces/creatures/lizard_item.h"
#include "pieces/routes/lizard_road.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

using Creatures = PieceTest;

TEST_F(Creatures, WhatOneMoveDoes) {
    // Each pair is a board before and after a single move. A bear trades places with the piece
    // above it, skipping a "~", and on the top row it leaves its jewel behind; ice above or an
    // empty cell holds it where it is. A chameleon changes colour before matches are looked for:
    // beside "y y" the red one turns yellow and all three go.
    const std::pair<const char*, const char*> cases[] = {
        {"y / r+bear", "r+bear / y"},
        {"r+bear / y", "r / y"},
        {"y / r+bear / y+bear", "r+bear / y+bear / y"},
        {"y / ~ / r+bear", "r+bear / ~ / y"},
        {"y+ice1 / r+bear", "y+ice1 / r+bear"},
        {"_ / r+bear", "_ / r+bear"},
        {"y y+in / r+bear+out ~", "y y / r ~"},
        {"r+chameleon y+chameleon", "y+chameleon r+chameleon"},
        {"r+magic y-+magic donut+magic magic", "y+magic r-+magic donut+magic magic"},
        {"y y r+chameleon", "_ _ _"},
        {"food1+exit food2", "_ food2"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Stage stage = DrawStage(before);
        // With just two colours allowed, a recoloured piece has one other colour to take, so the
        // outcome is certain.
        stage.appearColor = {true, true};
        StartStill(stage);
        PassMove();
        ExpectBoard(after);
    }
}

TEST_F(Creatures, WithOneColourNothingIsRecoloured) {
    Stage stage = DrawStage("r+chameleon r+magic");
    stage.appearColor = {true};
    StartStill(stage);
    PassMove();
    ExpectBoard("r+chameleon r+magic");
}

TEST_F(Creatures, ABearThatClimbsToTheEdgeStaysForThatMove) {
    Stage stage = DrawStage("~ / ~ / ~ / ~ / ~ / ~ / ~ / r+bear / y");
    stage.isUseGravity = true;
    stage.DropDirs.assign(kCellCount, {DROP_DIR::D});
    StartStill(stage);
    // The first move takes the bear from row 7 to row 8, the last one, and must not also remove
    // it. It leaves with the second move.
    PassMove();
    EXPECT_EQ(WordFor(Cell(0, 8)), "r+bear");
    PassMove();
    EXPECT_EQ(WordFor(Cell(0, 8)), "r");
}

TEST_F(Creatures, BearsComeUpToTheirLimitAndGoWhenTheGoalIsMet) {
    Stage stage = DrawStage("# # # / .+den .+foot+den .+den");
    stage.Bear_MaxExist = 2;
    stage.Bear_Interval = 2;
    AddGoal(stage, MissionKind::Bear, 1);
    StartStill(stage);
    // With an interval of 2, bears come on moves 2 and 4. The limit of 2 then holds the count
    // through move 6.
    for (const int bears : {0, 1, 1, 2, 2, 2}) {
        PassMove();
        EXPECT_EQ(CellsHolding(ItemType::JellyBear), bears);
    }
    // Striking one bear meets the goal of 1. Afterwards the other bear goes too, and the two moves
    // that follow bring no new one.
    Hammer(Match().GetItemBoards(ItemType::JellyBear).front()->X, 1);
    PassMove();
    PassMove();
    EXPECT_EQ(CellsHolding(ItemType::JellyBear), 0);
}

TEST_F(Creatures, FeetWalkTheLizard) {
    // Each foot collected is one step along the road from a2 to e2, and the lizard trades places
    // with what it passes. One foot takes it to b2 and three to d2, but ice on c2 stops it at b2
    // with steps to spare. Five feet are one more than the way home needs, so the goal drops to 0.
    const struct {
        const char* before;
        const char* after;
        int left;
    } cases[] = {
        {"r+foot . . / _ y r . _", "_ _ _ ~ ~ / y lizard r . _", 1},
        {"r+foot y+foot r+foot / _ y _ . _", "_ _ _ ~ ~ / y _ . lizard _", 1},
        {"r+foot y+foot r+foot / _ y r+ice1 . _", "_ _ _ ~ ~ / y lizard r+ice1 . _", 1},
        {"r+foot y+foot r+foot y+foot r+foot / _ y r . _", "_ _ _ _ _ / y r . _ _", 0},
    };
    for (const auto& [before, after, left] : cases) {
        SCOPED_TRACE(before);
        Stage stage = DrawStage(before);
        LayRoute(stage, PanelType::LizardLoad, WalkPath("a2-e2"));
        AddGoal(stage, MissionKind::Lizard, 1);
        StartStill(stage);
        AbilityManager::HitArea(Cell(0, 0).GetBoardDir(SQR_DIR::RIGHT), false);
        PassMove();
        ExpectBoard(after);
        EXPECT_EQ(Left(MissionKind::Lizard), left);
    }
}

// How many times the exit starts to wobble, as it does each time the road is shown.
int Wobbles(BareMatch& game, const LizardArrivePanel& exit, float seconds) {
    int count = 0;
    // Counts only the change from upright to tilted, so one long tilt counts once. It starts out
    // as upright, so an exit already tilted at the first step counts too.
    bool still = true;
    for (int steps = StepsIn(seconds); steps > 0; --steps) {
        game.GetWorld().Step();
        const bool now = exit.Picture().GetNode().Rotation() == 0;
        count += still && !now ? 1 : 0;
        still = now;
    }
    return count;
}

TEST_F(Creatures, AStartedExitShowsItsRoadAgainAndAgain) {
    Stage stage = DrawStage("_ y r . _");
    LayRoute(stage, PanelType::LizardLoad, WalkPath("a1-e1"));
    StartStill(stage);
    auto& exit = *Cell(4, 0).m_LizardArrive.As<LizardArrivePanel>();
    // Until LoadStart() is called the exit stays still, however long the wait.
    EXPECT_EQ(Wobbles(game, exit, 10), 0);
    exit.LoadStart();
    EXPECT_EQ(Wobbles(game, exit, 15), 3);
}

// Every seven seconds of idle, on a stage with a lizard goal, even one that is met.
TEST_F(Creatures, AnIdleBoardShowsTheLizardRoadOnAStageWithALizardGoal) {
    const struct {
        bool goal;
        bool met;
        int shown;
    } cases[] = {{false, false, 0}, {true, false, 2}, {true, true, 2}};
    for (const auto& [goal, met, shown] : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << goal << ", met " << met);
        // A second row keeps a move on the board.
        Stage stage = DrawStage("_ y r . _ / r r y r .");
        LayRoute(stage, PanelType::LizardLoad, WalkPath("a1-e1"));
        if (goal) {
            AddGoal(stage, MissionKind::Lizard, 1);
        }
        StartStill(stage);
        RunCascade();
        ASSERT_TRUE(Match().IsWaitingForMove());
        if (met) {
            // Sets the goal's count to 0 directly, so the goal is met while the lizard still
            // stands on its road.
            std::ranges::find(MissionManager::Instance().List_MsInfo_PC, MissionKind::Lizard, &MissionInfo::kind)
                ->count = 0;
        }
        // Fifteen seconds hold two idle spells of seven, at about 7 and 14, hence two showings.
        EXPECT_EQ(Wobbles(game, *Cell(4, 0).m_LizardArrive.As<LizardArrivePanel>(), 15), shown);
    }
}

TEST_F(Creatures, TheSecondLizardGetsHomeToo) {
    Stage stage = DrawStage("_ _ r+foot / _ _ y+foot");
    // Each road is two cells long, so a single foot brings a lizard home. The first foot leaves a
    // goal of 1, which shows that it moves one lizard and not both.
    LayRoute(stage, PanelType::LizardLoad, WalkPath("a1-b1"));
    LayRoute(stage, PanelType::LizardLoad, WalkPath("a2-b2"));
    AddGoal(stage, MissionKind::Lizard, 2);
    StartStill(stage);
    Hammer(2, 0);
    EXPECT_EQ(Left(MissionKind::Lizard), 1);
    Hammer(2, 1);
    EXPECT_EQ(Left(MissionKind::Lizard), 0);
}

TEST_F(Creatures, StepsThatNoLizardCanTakeAreForgotten) {
    StartStill("lizard r+foot");
    Hammer(1, 0);
    ExpectBoard("lizard _");
    // The count belongs to the class and not to one piece, so a step left over here would still be
    // there for later moves.
    EXPECT_EQ(*FootItem::BrustCount, 0);
}

TEST_F(Creatures, FoodCountsWhereItComesToRest) {
    Stage stage = DrawStage("food3 / r / y+exit");
    AddGoal(stage, MissionKind::MintCake, 2);
    Start(stage);
    // The food drops to the middle row, which has no exit, and stays. Only when the jewel on the
    // exit is struck does it come to rest there, leave and count.
    Hammer(0, 1);
    ExpectBoard("_ / food3 / y");
    Hammer(0, 2);
    ExpectBoard("_ / _ / _");
    EXPECT_EQ(Left(MissionKind::MintCake), 1);
}

TEST_F(Creatures, AGhostBurstsItsPartnerAndMakesBombsOfFreeJewels) {
    // The only free jewel becomes the bomb, which breaks the ice at its corner.
    StartStill("ghost r ~ ~ y ~ / ~ ~ ~ ~ ~ donut+ice2");
    Swap({1, 0}, {0, 0});
    FinishTurn();
    ExpectBoard("_ _ ~ ~ _ ~ / ~ ~ ~ ~ ~ donut+ice1");
    EXPECT_EQ(Match().m_CSD.limit_Move, 19);

    // Struck without a partner, the ghost leaves one of the four free jewels, so it takes three.
    StartStill("ghost ~ r ~ y ~ r ~ y");
    Hammer(0, 0);
    EXPECT_EQ(CellsHolding(ItemType::Normal), 1);

    StartStill("ghost donut");
    Cell(0, 0).CombineBrust(ItemType::Donut);
    RunCascade();
    EXPECT_FALSE(Cell(0, 0).m_Item);
}

TEST_F(Creatures, AGhostLeavesAReservedJewelAlone) {
    StartStill("ghost ~ r ~ y");
    Cell(2, 0).Reserve();
    // Steps the world by hand until the ghost is done, so that the jewel stays reserved while
    // targets are picked. It is released before FinishTurn(), and the unreserved yellow is the one
    // to go.
    AbilityManager::Instance().Hammer(Cell(0, 0));
    while (AbilityManager::Instance().IsBusy()) {
        game.GetWorld().Step();
    }
    Cell(2, 0).Release();
    FinishTurn();
    ExpectBoard("_ ~ r ~ _");
}

TEST_F(Creatures, ALonePieceAmongMonstersMakesNoSpecialPiece) {
    StartStill("r+monster r+monster r+monster r");
    // Marks the lone jewel as matched by hand. It must burst without leaving a special piece, and
    // the monsters beside it stay.
    Cell(3, 0).m_MatchingCheck = true;
    PassMove();
    ExpectBoard("r+monster r+monster r+monster _");
}

TEST_F(Creatures, AMonsterEatsItsMatchesAndIsDroppedForFree) {
    StartStill("r+monster r y . . . / . . r . . . / lizard . . . . .");
    const Ref<JellyMon> monster = Cell(0, 0).m_Item.As<JellyMon>();
    // Two short of full: the swap below lines up two red jewels beside the monster, and eating
    // them fills it exactly. Until then a press on it does nothing.
    monster->CopyJellyMon(JellyMon::MaxEatCnt - 2);
    monster->OnMouseUp();
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);

    Swap({2, 1}, {2, 0});
    FinishTurn();
    ExpectBoard("r+monster _ _");
    EXPECT_EQ(monster->EatenCount(), JellyMon::MaxEatCnt);

    // Now that it is full, picking it up changes the touch state, and a press on the monster puts
    // it back.
    Move{Cell(0, 0), Cell(0, 2), true}.Make();
    EXPECT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    monster->OnMouseUp();
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);

    // The bot picks the drop by itself. The monster lands on the second row with its count back at
    // 0, and the move limit is still 19, so only the earlier swap was charged.
    Bot(Policy::greedy, 0).ChooseMove()->Make();
    FinishTurn();
    ExpectBoard("_ _ _ _ _ _");
    ASSERT_TRUE(Cell(4, 1).Holds(ItemType::JellyMon));
    EXPECT_EQ(Cell(4, 1).m_Item.As<JellyMon>()->EatenCount(), 0);
    EXPECT_EQ(CellsHolding(ItemType::Normal), 5);
    EXPECT_EQ(Match().m_CSD.limit_Move, 19);
}

} // namespace
} // namespace vessimor
