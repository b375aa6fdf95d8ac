// What the rules tell the screens and the reports around them, and when.
#include "engine/board_fixture.h"

#include "data/save/game_data.h"
#include "engine/build_match.h"
#include "platform/audio/audio.h"
#include "platform/current.h"
#include "scene/drawing/camera.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

// Notes the calls that carry a moment of the stage; the others it leaves to the bare host.
class RecordingHost : public BareHost {
public:
    // In the order they came, since the tests compare the whole list. Start empties it, so that
    // one attempt's calls do not run into the next.
    std::vector<std::string> calls;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }

    void MoveWarning() override { Note("move warning"); }
    void SetSkipButtonState(bool shown) override { Note(shown ? "skip shown" : "skip hidden"); }
    void VisibleAdRewardBox() override { Note("gift box"); }
    void RestartRewardBox() override { Note("balloon restarted"); }
    void CloseRewardBox() override { Note("balloon closed"); }

    void ShowGoals(const Stage& /*stage*/) override { Note("goals"); }
    void ShowStageClear() override { Note("clear"); }
    void ShowContinue(int type, int failCnt) override { Note(fmt::format("continue {} {}", type, failCnt)); }
    void ShowGameOver() override { Note("game over"); }

    void StageBegan(int stage, bool neverCleared) override {
        // Gives "began 7 new" for a stage that was never cleared and "began 7" for one that was.
        Note(fmt::format("began {}{}", stage, neverCleared ? " new" : ""));
    }
    void FirstMoveMade(int stage) override { Note(fmt::format("first move {}", stage)); }
    void ComboReached(int combo) override { Note(fmt::format("combo {}", combo)); }
    void BonusTimeBegan(int stage, int movesLeft) override { Note(fmt::format("bonus time {} {}", stage, movesLeft)); }
    void StageEnded(const StageOutcome& outcome) override {
        // A first clear with one star reads "ended 7 clear first 1 stars".
        Note(fmt::format("ended {} {}{} {} stars", outcome.stage, outcome.cleared ? "clear" : "fail",
                         outcome.firstClear ? " first" : "", outcome.stars));
    }
};

// Runs a match that is built straight on a World, with the recording host in place of the one that
// BoardTest uses. Start and Swap both play on until the board rests, so the list of calls is
// complete when a test reads it.
class HostCalls : public testing::Test {
protected:
    HostCalls() {
        world.SceneRoot().AddChild("MatchCamera").Add<Camera>(kMatchView, std::initializer_list<Layer>{Layer::World});
        // The one host fills all four roles, so calls made through different roles land in a
        // single list in their true order.
        match = BuildMatch(world.SceneRoot(), {host, host, host, host});
    }

    // Plays on from the goal dialog until the board waits for a move.
    void Start(const Stage& stage) {
        // Emptied before StartGame and not after it, because the goals are shown during the start
        // and belong to the list.
        host.calls.clear();
        ASSERT_TRUE(match->StartGame(kStage, stage));
        world.Step();
        // Takes the match past the goal dialog; Settle can then reach a board that waits for a
        // move.
        match->TutorialCheck();
        Settle();
    }

    void Swap(IVec2 from, IVec2 to) {
        // Both cells must hold a piece, as the pointers are followed without a test.
        match->Switching(*match->GetBoard(from.x, from.y)->m_Item, *match->GetBoard(to.x, to.y)->m_Item);
        // Settle returns at once if the match counts as waiting, so one step is taken first to get
        // the swap under way.
        world.Step();
        Settle();
    }

    // A stage that is over also counts as at rest, since after a clear or a fail no further move
    // is awaited. The limit is 60 seconds of game time.
    void Settle() {
        for (int steps = 0; steps < 60 * kStepsPerSecond; ++steps) {
            if (match->IsWaitingForMove() || IsStageOver(*match)) {
                return;
            }
            world.Step();
        }
        FAIL() << "the stage does not come to rest";
    }

    static constexpr int kStage = 7;

    // The order of these members matters. The world is built on the devices and the match on the
    // world and the host; destruction runs the other way, so the match goes first and the host
    // last.
    RecordingHost host;
    Devices devices{{.seed = 0}};
    World world{devices};
    Ref<MatchManager> match;
};

// Two moves on the top row, each of three reds, far enough apart that the first leaves the second; and a third that
// spares the board a shuffle.
Stage TwoMoveStage(int moves) {
    // The top row reads r r y r . r r y r. Dragging (3, 0) onto (2, 0) lines up the left three
    // reds, and (8, 0) onto (7, 0) the right three.
    Stage stage = DrawStage(FullBoardWith({{{0, 0}, "r"},
                                           {{1, 0}, "r"},
                                           {{2, 0}, "y"},
                                           {{3, 0}, "r"},
                                           {{5, 0}, "r"},
                                           {{6, 0}, "r"},
                                           {{7, 0}, "y"},
                                           {{8, 0}, "r"},
                                           {{0, 8}, "r"},
                                           {{1, 8}, "r"},
                                           {{2, 8}, "y"},
                                           {{3, 8}, "r"}}));
    stage.limit_Move = moves;
    return stage;
}

TEST_F(HostCalls, AStageReportsItsStartItsFirstMoveAndItsLastFiveMoves) {
    struct Case {
        int clears; // before this attempt
        std::vector<std::string> calls;
    };
    // The two lists differ only by the clears before the attempt: without one the start is marked
    // new and the first move is reported, with one neither happens.
    const Case cases[] = {
        {0, {"goals", "balloon restarted", "began 7 new", "first move 7", "move warning", "gift box", "gift box"}},
        {1, {"goals", "balloon restarted", "began 7", "move warning", "gift box", "gift box"}},
    };
    for (const Case& each : cases) {
        // Saved once for both attempts, so the second starts from whatever record the first left
        // behind.
        GameData::SSD_Save(kStage, {.TotalClearCnt = each.clears});
        // The second attempt must report its first move again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Six moves go to five and then to four. Over those two moves the warning is expected
            // once and the gift box twice.
            Start(TwoMoveStage(6));
            Swap({3, 0}, {2, 0});
            Swap({8, 0}, {7, 0});
            EXPECT_EQ(host.calls, each.calls) << each.clears << " clears, attempt " << attempt;
            EXPECT_EQ(match->m_CSD.limit_Move, 4);
        }
    }
}

TEST_F(HostCalls, AClearReportsBonusTimeWithTheMovesLeftThenTheOutcome) {
    // With no move left there is no bonus time to announce.
    for (const int moves : {3, 1}) {
        Stage stage = TwoMoveStage(moves);
        stage.isOrderNMission = true;
        // The swap matches exactly three reds, so the first move meets the goal.
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
        // The first star is within reach of this short game and the other two are not, which fixes
        // the outcome at one star whether or not bonus time adds to the score.
        stage.scoreStar1 = 100;
        stage.scoreStar2 = 1'000'000;
        stage.scoreStar3 = 2'000'000;
        // An empty record makes each clear a first one, in the second round of the loop as well.
        GameData::SSD_Save(kStage, {});
        Start(stage);
        // Drops the calls of the start, so the list begins with the first move.
        host.calls.clear();
        const int announced = CurrentAudio().TimesPlayed("bonus_time");
        Swap({3, 0}, {2, 0});
        const std::vector<std::string> expected = {"first move 7",
                                                   fmt::format("bonus time 7 {}", moves - 1),
                                                   "balloon closed",
                                                   "skip shown",
                                                   "skip hidden",
                                                   "clear",
                                                   "ended 7 clear first 1 stars"};
        EXPECT_EQ(host.calls, expected);
        // The number of plays goes on rising from round to round, so the difference is what
        // counts.
        EXPECT_EQ(CurrentAudio().TimesPlayed("bonus_time") - announced, moves > 1 ? 1 : 0);
    }
}

TEST_F(HostCalls, AFailOffersAContinueAndCountsARunOfFailsThatAClearEnds) {
    GameData::SSD_Save(kStage, {});
    Start(TwoMoveStage(1));
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(host.calls.back(), "continue 0 1");
    // The fail raises the run of fails but not the plays or the clears, which keep their defaults.
    EXPECT_EQ(GameData::SSD_GetData(kStage), (SSD{.FailCount = 1}));

    Stage stage = TwoMoveStage(1);
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    // Starts from the record that the fail has just left; saving a new one here would hide whether
    // the clear resets the run.
    Start(stage);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(GameData::SSD_GetData(kStage), (SSD{.TotalPlayCnt = 1, .TotalClearCnt = 1}));
}

// Each cascade that matches again raises the count; the fourth is worth an achievement, the third is not.
TEST_F(HostCalls, OnlyAFourthCascadeInOneMoveIsReported) {
    for (const char* corner : {"g", "b"}) {
        // The swap completes three reds in the left column. The yellow above them falls to the
        // bottom row and makes three yellows, and then the two greens drop beside the corner. They
        // match only if the corner is green, so with "b" the chain ends one match earlier.
        Start(DrawStage(fmt::format("y _ _ _ / r _ _ _ / r g g _ / y r y {}", corner)));
        host.calls.clear();
        const int thirds = CurrentAudio().TimesPlayed("combo3");
        Swap({0, 3}, {1, 3});
        const bool reported = std::ranges::count(host.calls, std::string("combo 4")) == 1;
        EXPECT_EQ(reported, corner == std::string("g")) << corner;
        // The sound rises with the count as it was before each raise.
        EXPECT_EQ(CurrentAudio().TimesPlayed("combo3") - thirds, reported ? 1 : 0);
        EXPECT_EQ(CurrentAudio().TimesPlayed("combo4"), 0);
        // No other count reaches the host either, so a shorter chain leaves no combo call at all.
        EXPECT_EQ(std::ranges::count_if(host.calls, [](const std::string& call) { return call.starts_with("combo"); }),
                  reported ? 1 : 0);
    }
}

} // namespace
} // namespace vessimor
