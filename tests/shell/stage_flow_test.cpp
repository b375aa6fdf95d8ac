/*
 * Plays stages from start to result and checks what the player keeps: gold, stars, boosters and
 * the next open stage. A test launches with a given number of cleared stages, enters one from the
 * map, ends it by swipes or by WinStage and LoseStage, and walks on from the result. A second
 * launch within a test reads back what was saved. The map counts stages from zero and MatchManager
 * from one, so after four clears TotalnowStage is 4 and the stage played is 5.
 */
#include "engine/board/board.h"
#include "engine/board/match_search.h"
#include "platform/audio/audio.h"
#include "platform/current.h"
#include "platform/random.h"
#include "scene/drawing/camera.h"
#include "shell/hud/stele_mission.h"
#include "shell/stage/game_continue_pop.h"
#include "shell/stage/game_start_pop.h"
#include "shell/wallet.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StageFlow : public GameTest {
protected:
    // Drags a finger over any two pieces that can be swapped.
    void Swipe() {
        const auto& camera = game->GetWorld().SceneRoot().Find("MatchCamera")->Get<Camera>();
        const auto pixelOf = [&camera](const Ref<Board>& cell) {
            return camera.WorldToScreen(Vec2(cell->GetNode().Position()));
        };
        Cells cells = MatchManager::Instance().m_ListBoard;
        DecorRandom().Shuffle(cells);
        // After the shuffle the first cell with a swap partner is a random one. If there is none,
        // the assertion ends this helper, not the calling test.
        const auto cell = std::ranges::find_if(cells, [](const auto& each) { return !GetCanSwitching(*each).empty(); });
        ASSERT_NE(cell, cells.end());
        DragThrough({pixelOf(*cell), pixelOf(GetCanSwitching(**cell).front())});
        game->Settle();
    }

    void SwipeUntilADialogOpens() {
        for (int swipes = 0; Open().empty(); ++swipes) {
            ASSERT_LT(swipes, 200);
            Swipe();
        }
    }

    // Takes the free continue as often as it is needed.
    void PlayToResult(int& continues) {
        // Swiping comes before the loop and again in its step, so the condition looks at a newly
        // opened dialog. A continue goes round again; any other dialog leaves the loop and has to
        // be the result. The count adds up over several calls.
        for (SwipeUntilADialogOpens(); Open() == Dialogs{Popup::Continue}; SwipeUntilADialogOpens()) {
            Play({"tap continue"});
            EXPECT_EQ(MatchManager::Instance().m_CSD.limit_Move, 5);
            ++continues;
        }
        ASSERT_EQ(Open(), Dialogs{Popup::GameResult});
    }

    // Gold for the stars first to last, star n being paid from price row 6 + n. StarGold(1, 2)
    // adds rows 7 and 8, and an empty range is worth 0.
    static int StarGold(int first, int last) {
        return first > last ? 0 : PriceOfRow(6 + first) + StarGold(first + 1, last);
    }
};

TEST_F(StageFlow, AFoundSteleShinesOnlyOnceItHasBrokenOpen) {
    LaunchOnMap(30);
    StartFromMap();
    const auto shines = [this] {
        return game->GetWorld().SceneRoot().FindInChildren<SteleMission>()->GetNode().Find("Rays")->IsActive();
    };
    // The second flight takes the first one's picture from the pool.
    for (int flights = 1, arrivals = 0; flights <= 2; ++flights) {
        // The flight is looked at after 0.2, 0.7 and 3.7 seconds: closed, shining, arrived. The
        // callback has to run once a flight, so arrivals equal the flights made.
        MatchManager::Instance().Host.hud.FlyToGoal({.kind = MissionKind::Stele, .steleType = 3}, [&] { ++arrivals; });
        game->Wait(0.2F);
        EXPECT_FALSE(shines());
        game->Wait(0.5F);
        EXPECT_TRUE(shines());
        game->Wait(3);
        EXPECT_EQ(arrivals, flights);
    }
}

TEST_F(StageFlow, PlayGoesOnAfterAShuffle) {
    LaunchOnMap(30);
    StartFromMap();
    for (int shuffle = 0; shuffle < 2; ++shuffle) {
        MatchManager::Instance().SetMatchState(MatchState::Shuffling);
        game->Wait(0.5F);
        EXPECT_THAT(VisibleTexts(), testing::Contains("Shuffling!"));
        game->Settle();
        game->Wait(3);
    }
}

TEST_F(StageFlow, ANewPlayerGetsThroughThreeStagesAndFindsThemAgain) {
    Launch();
    EXPECT_THAT(PlayerData().MyItemCnt, ElementsAre(2, 2, 2));
    // Careless swipes run out of moves before long.
    int cleared = 0;
    // Goes on past three clears until a continue has been needed, so that path is covered whatever
    // the random swipes do. If the first continue comes in stage 5, the loop ends with five
    // clears; the limit of 9 stops a run without one.
    for (int continues = 0; cleared < 3 || continues == 0; ++cleared) {
        ASSERT_LT(cleared, 9);
        ASSERT_EQ(MatchManager::Instance().m_StageIndex, cleared + 1);
        Begin();
        PlayToResult(continues);
        Play({"tap next"});
        ASSERT_EQ(Screen(), GAMESTATE::ThreeMatch);
        Play({"tap play"});
    }
    Begin();
    Play({"tap pause", "tap resume", "back", "tap quit"});
    ASSERT_EQ(Open(), Dialogs{Popup::Package});
    Play({"back"});
    ASSERT_EQ(Screen(), GAMESTATE::WorldMap);
    ASSERT_EQ(Open(), Dialogs{Popup::Calendar});
    Play({"tap open", "tap collect"});
    // Read after the calendar's reward has been collected, as the next launch must find the same
    // totals.
    const int gold = PlayerData().MyGold;
    const int stars = PlayerData().MyStar;
    EXPECT_GE(stars, 3);
    Play({"back"});
    game->Do("tap quit");
    EXPECT_TRUE(game->GetWorld().IsQuitRequested());

    Launch();
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    EXPECT_EQ(PlayerData().MyGold, gold);
    EXPECT_EQ(PlayerData().MyStar, stars);
    // With three clears, index 2 is the last stage done, 3 the open one and 4 still shut.
    EXPECT_EQ(Map().GetStageClearState(cleared - 1), StageClearState::Completed);
    EXPECT_EQ(Map().GetStageClearState(cleared), StageClearState::Playable);
    EXPECT_EQ(Map().GetStageClearState(cleared + 1), StageClearState::Inaccessible);
}

TEST_F(StageFlow, AFailedFirstStageEndsOnTheMapUncleared) {
    Launch({{"MyItem1", "7"}});
    EXPECT_THAT(PlayerData().MyItemCnt, ElementsAre(2, 7, 2));
    Begin();
    LoseStage();
    Play({"tap end", "back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    EXPECT_EQ(Map().GetStageClearState(0), StageClearState::Playable);
    Launch();
    EXPECT_FALSE(PlayerData().GamePlayFirst);
    EXPECT_EQ(Map().TotalnowStage, 0);
}

TEST_F(StageFlow, OnlyNewStarsPayAndTheFrontierMovesOnce) {
    LaunchOnMap(4);
    StartFromMap();
    WinStage(2);
    EXPECT_EQ(PlayerData().MyGold, StarGold(1, 2));
    Play({"tap retry", "tap play"});
    Begin();
    WinStage(1);
    Play({"back"});
    EXPECT_EQ(PlayerData().MyGold, StarGold(1, 2));
    EXPECT_EQ(Map().TotalnowStage, 5);
    EXPECT_THAT(Open(), IsEmpty());

    StartFromMap("stage_5");
    WinStage(3);
    Play({"tap next"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    // The third star alone is new here, so the sum is rows 7, 8 and 9 once each. MyStar holds the
    // stage's best, 3, and not 2 + 1 + 3.
    EXPECT_EQ(PlayerData().MyGold, StarGold(1, 3));
    EXPECT_EQ(PlayerData().MyStar, 3);
    EXPECT_EQ(Map().TotalnowStage, 5);
}

TEST_F(StageFlow, AClearIsKeptWhenTheGameEndsOnItsResult) {
    LaunchOnMap(4);
    StartFromMap();
    WinStage(1);
    // Launches again with the result still open, so the clear and its gold must have been saved by
    // then and not when the dialog closes.
    Launch();
    EXPECT_EQ(Map().TotalnowStage, 5);
    EXPECT_EQ(PlayerData().MyGold, StarGold(1, 1));
}

TEST_F(StageFlow, TheClearSceneSoundsEachOfItsCues) {
    LaunchOnMap(4);
    StartFromMap();
    WinStage(1);
    for (const char* clip : {"clear", "bigline_1", "Clear_Wood_Craft", "clear1", "clear2", "clear3", "clear4",
                             "OldManLaugh", "ClearEnd"}) {
        EXPECT_EQ(CurrentAudio().TimesPlayed(clip), 1) << clip;
    }
}

TEST_F(StageFlow, ATapSkipsTheResultsShowToTheSameTotals) {
    LaunchOnMap(4);
    StartFromMap();
    MatchManager::Instance().GameScore = 9'000'000;
    game->Do("dialog 18");
    game->Wait(0.8F);
    game->Do("tap skip");
    EXPECT_THAT(VisibleTexts(), Contains("+" + std::to_string(StarGold(1, 3))));
    Play({"tap next"});
    EXPECT_EQ(PlayerData().MyGold, StarGold(1, 3));
    EXPECT_EQ(Open(), Dialogs{Popup::GameStart});
}

TEST_F(StageFlow, APaidContinueRisesInPriceAndIsPaidOnce) {
    LaunchOnMap(20, {{"MyGold", "2500"}});
    StartFromMap();
    int gold = 2500;
    for (const int row : {1, 2}) {
        LoseStage();
        game->Do("tap continue");
        // Right after the tap no button can be reached, so a second tap cannot buy the continue
        // again. The back that follows must change neither the price nor the outcome.
        EXPECT_THAT(ReachableButtons(), IsEmpty());
        Play({"back"});
        gold -= PriceOfRow(row);
        EXPECT_EQ(PlayerData().MyGold, gold);
        EXPECT_THAT(Open(), IsEmpty());
    }
    LoseStage();
    Play({"tap continue"});
    EXPECT_EQ(PlayerData().MyGold, gold);
    EXPECT_EQ(Open().size(), 2);
    Play({"back"});

    MatchManager::Instance().GameScore = 1234;
    Play({"tap retry"});
    EXPECT_EQ(Open(), Dialogs{Popup::Mission});
    EXPECT_EQ(MatchManager::Instance().GameScore, 0);
    // The limit comes from a fresh load of the stage, since m_CSD is the running record whose
    // moves are counted down.
    EXPECT_EQ(MatchManager::Instance().m_CSD.limit_Move,
              GameManager::Instance().LoadStage(MatchManager::Instance().m_StageIndex)->limit_Move);
    EXPECT_EQ(PlayerData().MyGold, gold);
}

// Two time bombs take the place of the first plain pieces, and any move is made.
TEST_F(StageFlow, AContinueAfterATimeBombRunsOutGivesEveryBombFiveMore) {
    const char* const bombText = "A time bomb ran out! Play on with 5 more on every bomb?";
    const char* const movesText = "Out of moves! Play on with 5 more?";
    // Values before the move and after the continue. In the first case the move takes 8 moves to 7
    // and the bombs to 0 and 7; the continue adds 5 to both bombs, giving 5 and 12, and leaves the
    // 7 moves alone. In the second, 4 moves are raised to 5. In the last, the bombs stand at 3 and
    // 7 when the moves run out, so 3 is lifted to 5 and 7 stays.
    const struct {
        int moves;
        std::array<int, 2> counts;
        const char* offer;
        int movesAfter;
        std::array<int, 2> countsAfter;
        bool explodes; // only while moves are left
    } cases[] = {
        {8, {1, 8}, bombText, 7, {5, 12}, true},
        {5, {1, 8}, bombText, 5, {5, 12}, true},
        {1, {1, 8}, bombText, 5, {5, 12}, false},
        // A continue for moves raises only the bombs that are low, to five.
        {1, {4, 8}, movesText, 5, {5, 7}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.moves << " moves, " << test.offer);
        LaunchOnMap(4);
        StartFromMap();
        MatchManager& match = MatchManager::Instance();
        Cells cells;
        std::ranges::copy_if(match.m_ListBoard, std::back_inserter(cells),
                             [](const Ref<Board>& cell) { return cell->Holds(ItemType::Normal); });
        std::vector<std::pair<Ref<Item>, int>> bombs; // and the life of the pooled piece
        for (std::size_t i = 0; i < test.counts.size(); ++i) {
            Item* bomb =
                cells.at(i)->GenItem(ItemType::TimeBomb, ColorType::Rnd, {.value = test.counts.at(i), .copy = true});
            bombs.emplace_back(bomb, bomb->Serial());
        }
        match.m_CSD.limit_Move = test.moves;
        // The clip may have played in an earlier case, so the check below takes the difference.
        const int explosions = CurrentAudio().TimesPlayed("timebomb_explode");

        SwipeUntilADialogOpens();
        ASSERT_EQ(Open(), Dialogs{Popup::Continue});
        EXPECT_EQ(match.m_CSD.limit_Move, test.moves - 1);
        EXPECT_THAT(VisibleTexts(), Contains(test.offer));
        EXPECT_EQ(CurrentAudio().TimesPlayed("timebomb_explode") - explosions, test.explodes ? 1 : 0);

        Play({"tap continue"});
        EXPECT_THAT(Open(), IsEmpty());
        EXPECT_TRUE(match.IsWaitingForMove());
        EXPECT_FALSE(MissionManager::Instance().IsTimeBombOver);
        EXPECT_EQ(match.m_CSD.limit_Move, test.movesAfter);
        for (std::size_t i = 0; i < bombs.size(); ++i) {
            const auto& [bomb, life] = bombs[i];
            // A burst bomb's piece can come back from the pool as another one at the same address,
            // so an active node proves nothing without the serial.
            ASSERT_TRUE(bomb->GetNode().IsActive() && bomb->Serial() == life) << "bomb " << i << " has burst";
            EXPECT_EQ(bomb->m_Value, test.countsAfter.at(i));
        }
        Swipe();
        EXPECT_THAT(Open(), IsEmpty()) << "play goes on";
        EXPECT_EQ(match.m_CSD.limit_Move, test.movesAfter - 1);
    }
}

TEST_F(StageFlow, BoostersAreBoughtChosenAndSpentOnlyByStarting) {
    LaunchOnMap(11, {{"MyGold", "1400"}, {"MyBoosterItemCnt0", "0"}});
    // The empty booster leads to a purchase: 1400 gold less 1300 leaves 100, and Item1 goes from 0
    // to 3. Choosing two boosters and going back spends none.
    Play({"tap play", "tap Item1"});
    game->Do("tap buy");
    Play({"wait 0", "tap Item1", "tap Item3", "back"});
    EXPECT_EQ(PlayerData().MyGold, 100);
    EXPECT_THAT(PlayerData().MyBoosterItemCnt, ElementsAre(3, 3, 3));

    // Item2 is chosen and dropped again, so Item3 alone is spent, and one Rainbow is found on the
    // board.
    Play({"tap play", "tap Item2", "tap Item3", "tap Item2", "tap play"});
    EXPECT_THAT(PlayerData().MyBoosterItemCnt, ElementsAre(3, 3, 2));
    Begin();
    EXPECT_EQ(MatchManager::Instance().GetItemBoards(ItemType::Rainbow).size(), 1);
}

TEST_F(StageFlow, AFifthFirstClearGivesOneOfEachBooster) {
    LaunchOnMap(21, {{"BoosterGauage", "4"}});
    StartFromMap();
    WinStage(1);
    Play({"tap next"});
    // The fifth clear fills the gauge, which adds one to the 3 of each booster and starts again
    // from 0.
    EXPECT_THAT(PlayerData().MyBoosterItemCnt, ElementsAre(4, 4, 4));
    EXPECT_EQ(PlayerData().BoosterGauage, 0);
}

TEST_F(StageFlow, AStageThatCannotBeLoadedLeavesThePlayerOnTheMapWithEveryBooster) {
    LaunchOnMap(11);
    Play({"tap play", "tap Item1"});
    Popup_Manager::Instance().Get<GameStartPop>(Popup::GameStart).SetInfo({}, 0, 998);
    Play({"tap play"});
    EXPECT_EQ(Open(), Dialogs{Popup::Notice});
    EXPECT_THAT(PlayerData().MyBoosterItemCnt, ElementsAre(3, 3, 3));
    EXPECT_THROW(game->Do("stage 1 " + home.Write("bad.txt", "{")), std::runtime_error);
    Play({"tap ok"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
}

TEST_F(StageFlow, ComingBackPausesTheStageAndBackingOutOfARestartGoesToTheMap) {
    LaunchOnMap(4);
    StartFromMap();
    Play({"pause", "resume"});
    EXPECT_EQ(Open(), Dialogs{Popup::Pause});
    MatchManager::Instance().m_CSD.limit_Move = 5;
    Play({"tap music", "tap retry", "back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    EXPECT_EQ(Map().TotalnowStage, 4);
    // Leaving through retry counts as one failure of stage 5, even though the restart is backed
    // out of.
    EXPECT_EQ(GameData::SSD_GetData(5).FailCount, 1);
    Launch();
    EXPECT_FALSE(PlayerData().Bg_Snd);
}

TEST_F(StageFlow, AStageThatEndsBehindThePauseLeavesNoDialogBehind) {
    LaunchOnMap(4);
    Play({"tap play"});
    // The tap on play above opens the start dialog for the first round; retry leaves it open for
    // the second.
    for (const char* button : {"tap retry", "tap next"}) {
        Play({"tap play"});
        Begin();
        Play({"pause", "resume"});
        WinStage(1);
        Play({button});
        EXPECT_EQ(Open(), Dialogs{Popup::GameStart});
    }
}

TEST_F(StageFlow, TheRoadEndsAtTheLastStage) {
    LaunchOnMap(291);
    StartFromMap();
    WinStage(3);
    Play({"tap next"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    Launch();
    // With all 292 stages cleared the map still offers the last one, and clearing it again must
    // not move CurrentStage to 293.
    EXPECT_THAT(VisibleTexts(), Contains("Stage 292"));
    StartFromMap();
    EXPECT_EQ(MatchManager::Instance().m_StageIndex, 292);
    WinStage(1);
    Play({"back"});
    EXPECT_EQ(PlayerData().CurrentStage, 292);
}

} // namespace

} // namespace vessimor
