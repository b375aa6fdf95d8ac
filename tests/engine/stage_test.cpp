/*
 * Follows whole stages from the start to a clear, a fail or a continue. A test either calls Start,
 * which puts the drawn board back as it was, or game.Start, which plays from the beginning, and
 * then lets Settle run the game on to its next rest. What the game told its surroundings is read
 * from the bare host as a dialog, a continue type or a list of outcomes. Random results are either
 * compared with a list of possible values or measured over many draws.
 */
#include "engine/board_fixture.h"

#include "bot/bot.h"
#include "engine/dressing/gravity_displayer.h"
#include "engine/goals/mission_manager.h"
#include "engine/items/item_manager.h"
#include "engine/items/normal_item.h"
#include "platform/graphics/sprite.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/input/input.h"

#include <set>

namespace vessimor {
namespace {

using Dialog = BareHost::Dialog;
using StagePlay = BoardTest;

// One swap, from (3, 0) to (2, 0), matches three reds.
Stage OneMoveStage(int moves, int reds) {
    // The top row begins r r y r, so the swap brings the fourth red next to the first two.
    Stage stage = DrawStage(FullBoardWith({{{0, 0}, "r"}, {{1, 0}, "r"}, {{2, 0}, "y"}, {{3, 0}, "r"}}));
    stage.defaultSpawnLine = kOpenSpawnLine;
    stage.limit_Move = moves;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, reds}};
    return stage;
}

TEST_F(StagePlay, AnUnplayableStageIsRefusedAndChangesNothing) {
    void (*const damages[])(Stage&) = {
        [](Stage& stage) { stage.appearColor = {}; },
        [](Stage& stage) { stage.limit_Move = 0; },
        [](Stage& stage) { stage.limit_Move = -5; },
        [](Stage& stage) { stage.focus = {81}; },
        [](Stage& stage) { stage.isUseGravity = true; },
        [](Stage& stage) { stage.Mystery_SettingType = static_cast<MysterySettingType>(10); },
        [](Stage& stage) { stage.panels[0].listinfo.push_back({PanelType::JewelTree_B}); },
        [](Stage& stage) {
            stage.panels[5].listinfo.push_back({PanelType::Stele, 1, 4});
        },
    };
    ASSERT_TRUE(game.Start(OneMoveStage(7, 3)) && game.Settle());
    const std::string before = Picture(9, 9);
    for (const auto damage : damages) {
        // Each damage is done to a fresh stage that is otherwise playable, so a refusal can only
        // come from that one change. The focus of 81, for instance, is one past the last cell, as
        // 81 cells are numbered from 0 to 80.
        Stage stage = OneMoveStage(1, 3);
        damage(stage);
        EXPECT_FALSE(Match().StartGame(2, stage));
    }
    EXPECT_FALSE(Match().StartGame(9999));
    EXPECT_EQ(Picture(9, 9), before);
    // The refused calls asked for stages 2 and 9999, so a changed number here would mean that a
    // start had gone half way.
    EXPECT_EQ(Match().m_StageIndex, 1);
    EXPECT_TRUE(Match().IsWaitingForMove());
}

TEST_F(StagePlay, GoalsMetByTheLastMoveClearTheStage) {
    Start(OneMoveStage(1, 3));
    // The move uses up the limit and meets the goal at the same time; the goal has to win.
    Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.Host().dialog, Dialog::Clear);
    ASSERT_EQ(game.Host().outcomes.size(), 1U);
    EXPECT_TRUE(game.Host().outcomes[0].firstClear);
}

TEST_F(StagePlay, BonusTimeSpendsTheMovesLeftAndEndsWhenThePiecesRunOut) {
    Stage stage = OneMoveStage(200, 3);
    // Without a spawn line nothing is refilled. One swap leaves 199 moves for a board of 81 cells,
    // so the pieces run out long before the moves do.
    stage.defaultSpawnLine = {};
    Start(stage);
    Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.Host().dialog, Dialog::Clear);
    EXPECT_EQ(Item::CountOf(ItemType::Normal) + Item::CountOf(ItemType::BonusCross), 0);
}

TEST_F(StagePlay, SkippingBonusTimeScoresAnEstimateThatThenStands) {
    Start(OneMoveStage(4, 3));
    Swap({3, 0}, {2, 0});
    // Stops at the end of the matching step. Settle would play bonus time to its end, and there
    // would be nothing left to skip.
    RunCascade();
    const int before = Match().GameScore;
    Wait(1.3F);
    Match().SkipBonusTime();
    // Time for any blast still under way to add to the score or to report a second outcome.
    Wait(3);
    const std::set<int> estimates = {1740, 1843, 1947, 2051};
    EXPECT_TRUE(estimates.contains(Match().GameScore - before)) << Match().GameScore - before;
    EXPECT_EQ(game.Host().outcomes.size(), 1U);
}

TEST_F(StagePlay, EachContinueBringsFiveMovesAndMoreHelp) {
    for (int fails = 0; fails < 4; ++fails) {
        Start(OneMoveStage(1, 999));
        Match().m_CSD.limit_Move = 0;
        MissionManager::Instance().m_FailType = FailType::Limit_Move;
        // Setting the step with the fail type in place stands for one fail. With fails = 1 it is
        // set twice and the second fail asks for type 1; from the third on the type stays at 2.
        for (int i = 0; i <= fails; ++i) {
            Match().SetStep(StepType::Mission);
        }
        EXPECT_EQ(game.Host().continueType, std::min(fails, 2));
        MissionManager::Instance().ContinueBonus(game.Host().continueType);
        while (Match().m_MatchState != MatchState::Playing) {
            game.GetWorld().Step();
        }
        // From 0 moves to 5, whichever type it is. A bomb comes from type 1 on and a rainbow with
        // type 2.
        EXPECT_EQ(Match().m_CSD.limit_Move, 5);
        EXPECT_EQ(Item::CountOf(ItemType::Bomb), fails >= 1 ? 1 : 0);
        EXPECT_EQ(Item::CountOf(ItemType::Rainbow), fails >= 2 ? 1 : 0);
    }
}

TEST_F(StagePlay, BoostersAndGiftsReplacePlainPiecesButNoFocusPiece) {
    Stage stage = OneMoveStage(5, 99);
    // The first and third boosters are on, and they show up as one line piece and one rainbow.
    game.Host().boosters = {true, false, true};
    ASSERT_TRUE(game.Start(stage) && game.Settle());
    EXPECT_EQ(Item::CountOf(ItemType::Line_C), 1);
    EXPECT_EQ(Item::CountOf(ItemType::Rainbow), 1);

    stage = DrawStage("r y r");
    stage.focus = {0, 2};
    Start(stage);
    // Two gifts are offered but cells 0 and 2 are in the focus, which leaves one place. The first
    // gift, the rainbow, takes it and the bomb is dropped.
    Match().AD_BonusItem([](const std::vector<Vec3>& places) { EXPECT_EQ(places.size(), 1U); }, 0.5F,
                         {{ItemType::Rainbow}, {ItemType::Bomb}});
    Wait(1);
    EXPECT_EQ(Picture(3, 1), "r @ r");
}

TEST_F(StagePlay, ABoardWithoutAMoveIsShuffledOrElseLost) {
    Start(FullBoardWith({}));
    RunCascade();
    EXPECT_EQ(Match().m_MatchState, MatchState::Shuffling);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(Match().IsWaitingForMove());

    Stage hopeless = DrawStage("r r");
    hopeless.appearColor = {true};
    // Calls StartGame directly, because the fixture's Start clears the fail type that this board
    // is meant to produce.
    ASSERT_TRUE(Match().StartGame(1, hopeless));
    Wait(1);
    EXPECT_EQ(game.Host().dialog, Dialog::Goals);
    // The loss is already settled but stays behind the goal dialog until this call moves past it.
    Match().TutorialCheck();
    EXPECT_EQ(game.Host().dialog, Dialog::GameOver);
}

TEST_F(StagePlay, AStageOfOneOrTwoColoursStillComesToAnEnd) {
    for (const bool second : {false, true}) {
        // Out of reach in two moves, so the stage cannot end early through its goal.
        Stage stage = OneMoveStage(2, 1'000'000);
        stage.appearColor = {true, second};
        stage.colors.fill(ColorType::Rnd);
        Start(stage);
        // Opens a hole in the bottom left corner. With one or two colours the refill matches again
        // and again, and the cascade must still stop with every cell full.
        for (const Ref<Board>& cell : Match().GetBoard(0, 8)->GetBoardAround(2, false)) {
            cell->Brust({});
        }
        RunCascade();
        EXPECT_TRUE(game.Settle());
        EXPECT_TRUE(std::ranges::all_of(Match().m_ListBoard, &Board::IsItemExist));
    }
}

TEST_F(StagePlay, ADragSwapsAndASecondOneDuringTheSwapIsIgnored) {
    Start(OneMoveStage(5, 99));
    const Camera& camera = *game.GetWorld().Root().FindInChildren<Camera>();
    // Goes through the camera, as real input arrives in screen positions and not in those of the
    // board.
    const auto drag = [&](const Board& from, const Board& to) {
        game.GetWorld().Send(
            {.type = InputEvent::Type::PointerDown, .position = camera.WorldToScreen(from.GetBoardPos())});
        game.GetWorld().Send({.type = InputEvent::Type::PointerUp, .position = camera.WorldToScreen(to.GetBoardPos())});
        game.GetWorld().Step();
    };
    drag(Cell(3, 0), Cell(2, 0));
    drag(Cell(5, 5), Cell(6, 5));
    // The second drag came one step after the first; the piece noted as swapped must still be the
    // one from the first drag.
    EXPECT_EQ((*Item::Swap_A)->m_Board, &Cell(3, 0));
    Wait(0.3F);
    EXPECT_EQ(Match().m_CSD.limit_Move, 4);
}

TEST_F(StagePlay, ANewStageParksThePlainJewelsOfTheLast) {
    Start(OneMoveStage(5, 99));
    // One that belongs to no cell, as a jewel does on its way through a warp.
    ItemManager::Instance().CreateItem(ItemType::Normal);
    Start("r y r");
    const std::vector<NormalItem*> onField = Match().GameField->FindAllInChildren<NormalItem>();
    EXPECT_EQ(onField.size(), 3U);
    EXPECT_TRUE(std::ranges::all_of(onField, [](const NormalItem* piece) { return piece->GetNode().IsActive(); }));
}

TEST_F(StagePlay, APausedStepIsMarkedAndPlayGoesOn) {
    Start(OneMoveStage(5, 99));
    Match().PauseStep();
    RunCascade();
    ASSERT_EQ(Match().m_StepType, StepType::Wait);
    Match().PauseStep();
    // The mark goes to the step that is current at the call. It does not stop play: the swap below
    // still matches and takes a move.
    EXPECT_TRUE(Match().GetStep(StepType::Wait).IsPaused());
    EXPECT_FALSE(Match().GetStep(StepType::Matching).IsPaused());
    Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Match().m_CSD.limit_Move, 4);
}

TEST_F(StagePlay, TheCrazyColourComesOnlyWithItsChance) {
    Start(OneMoveStage(5, 99));
    EXPECT_EQ(Match().m_CrazyColorProb, 0);
    // Replaced after the start so that the list is known. Green stands last, and its share is the
    // one measured.
    Match().m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN};
    const auto share = [](bool includecrazycolor) {
        constexpr int kDraws = 3000;
        int crazy = 0;
        for (int i = 0; i < kDraws; ++i) {
            crazy += Item::GetColorRandom(includecrazycolor) == ColorType::GREEN ? 1 : 0;
        }
        return static_cast<float>(crazy) / kDraws;
    };
    // Without a chance every colour is as likely, whichever way it is asked.
    EXPECT_NEAR(share(false), 1.0F / 3, 0.04F);
    Match().m_CrazyColorProb = 3;
    EXPECT_EQ(share(false), 0);
    // Three tenths of the time all three colours are in the draw.
    EXPECT_NEAR(share(true), 0.1F, 0.03F);
    Match().m_CrazyColorProb = 10;
    EXPECT_NEAR(share(true), 1.0F / 3, 0.04F);

    // A stage of one colour keeps it, and a piece that wants another colour keeps its own.
    Match().m_AppearColor = {ColorType::BLUE};
    EXPECT_EQ(Item::GetColorRandom(false), ColorType::BLUE);
    Item& piece = *Cell(0, 0).m_Item;
    piece.SetColor(ColorType::BLUE);
    // Blue is the only colour in the list, so there is no other to pick, and the call must still
    // return.
    piece.SetColorRandomOther();
    EXPECT_EQ(piece.m_Color, ColorType::BLUE);
}

TEST(IdleArrows, RepeatUnlessHeldBack) {
    BareMatch game(0, true);
    ASSERT_TRUE(game.Start(OneMoveStage(5, 99), 51) && game.Settle());
    // Whether any feed arrow lights up within that many idle seconds.
    const auto lights = [&](float seconds) {
        bool lit = false;
        // Runs the full time even after a light was seen, so the idle time that has passed is the
        // same whatever the result.
        for (int steps = StepsIn(seconds); steps > 0; --steps) {
            game.GetWorld().Step();
            for (const Ref<Board>& cell : game.Match().m_ListBoard) {
                lit = lit || cell->GetNode().Find("FeedArrow")->Get<SpriteRenderer>().IsEnabled();
            }
        }
        return lit;
    };
    // The result is ignored here and after ClearData: these seconds let arrows that are already
    // lit go out before the next count.
    lights(3);
    EXPECT_TRUE(lights(7));
    GravityDisplayer::ClearData();
    lights(3);
    EXPECT_FALSE(lights(12));
    EXPECT_EQ(game.Match().m_StepType, StepType::Wait);
}

TEST_F(StagePlay, EveryKindHasItsPictures) {
    for (const ItemType type : EnumValues<ItemType>()) {
        for (const ColorType color : EnumValues<ColorType>()) {
            // Holds both ways: a kind that exists has a picture in each colour, and one that does
            // not exist has none.
            EXPECT_EQ(FindSprite(ItemSpriteName(type, color)) != nullptr, FindItemKind(type) != nullptr);
        }
    }
    // A name that the atlas lacks is a fault.
    for (const PanelType type : EnumValues<PanelType>()) {
        for (int defence = -1; defence <= 8; ++defence) {
            FindSprite(PanelSpriteName(type, defence));
        }
    }
}

TEST(Repeatable, TheSameSeedGivesTheSameGameDrawnOrNot) {
    const Stage stage = OneMoveStage(8, 25);
    // Seed 3 is played twice, the second time drawn, and score and game time must agree to the
    // last digit. Seed 4 at the end shows that the seed really decides the game.
    const RunResult unseen = PlayStage(stage, 60, Policy::greedy, 3);
    const RunResult drawn = PlayStage(stage, 60, Policy::greedy, 3, true);
    EXPECT_FALSE(unseen.stuck);
    EXPECT_EQ(drawn.score, unseen.score);
    EXPECT_EQ(drawn.gameSeconds, unseen.gameSeconds);
    EXPECT_NE(PlayStage(stage, 60, Policy::greedy, 4).score, unseen.score);
}

} // namespace
} // namespace vessimor
