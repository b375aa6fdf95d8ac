/*
 * Plays a run of special stages through the game's own dialogs: from the progress dialog into a
 * stage, through the clear, back to the progress dialog, and at last to the reward.
 * NowMissionLevel carries the run: it goes up by one with a clear, outlives a restart, and falls
 * to 0 once the reward is collected. ExpectProgress needs the progress dialog to be the one dialog
 * open, and PlayStep sets out from that same dialog, so the first is called before the second.
 */
#include "data/tables/table_data_manager.h"
#include "meta/economy.h"
#include "meta/missions/mission_pops.h"
#include "purse_test.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Steps count from 0, so step 2 plays stage index 10003 while the screen calls it S3.
constexpr int kFirstSpecialStage = 10001;

class SpecialMission : public PurseTest {
protected:
    // Which steps the progress dialog marks as done.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const Node* step : Dialog(Popup::SpecialMission).Find("Track")->Children()) {
            marks.push_back(step->Find("Done")->IsActive());
        }
        return marks;
    }

    // The steps done are marked, and the next one blinks on and off.
    void ExpectProgress(int done) {
        SCOPED_TRACE(done);
        ASSERT_EQ(Open(), Dialogs{Popup::SpecialMission});
        std::vector<bool> marks = Marks();
        for (int step = 0; step < kMissionSteps; ++step) {
            // The step at index done is blinking, so its mark may be on or off at this moment and
            // is left to the samples below. With done = 2, steps 0 and 1 must be marked and step 3
            // onwards must not.
            if (step != done) {
                EXPECT_EQ(marks.at(step), step < done) << "step " << step;
            }
        }
        std::vector<bool> blinks;
        // Samples lie half a second apart and must alternate. Either phase is accepted, because
        // the blink may be at any point when sampling starts.
        for (int half = 0; half < 4; ++half) {
            blinks.push_back(Marks().at(done));
            game->Wait(0.5F);
        }
        EXPECT_THAT(blinks, AnyOf(ElementsAre(true, false, true, false), ElementsAre(false, true, false, true)));
    }

    // Plays the next special stage from the progress dialog, and clears it.
    void PlayStep(int step) {
        Play({"tap play"});
        ASSERT_EQ(MatchManager::Instance().m_StageIndex, kFirstSpecialStage + step);
        EXPECT_THAT(VisibleTexts(), Contains(fmt::format("S{}", step + 1)));
        Begin();
        WinStage(3);
        Play({"wait 3"});
        EXPECT_EQ(PlayerData().NowMissionLevel, step + 1);
    }
};

TEST_F(SpecialMission, FiveSpecialStagesInARowPayTheRewardOnce) {
    Start(30);
    Play({"dialog 26"});
    for (int step = 0; step < kMissionSteps; ++step) {
        ASSERT_NO_FATAL_FAILURE(ExpectProgress(step));
        if (step == 2) {
            // The steps done are kept.
            Restart();
            // A restart lands on the map and not in the run, so the progress dialog has to be
            // opened again.
            EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
            Play({"dialog 26"});
            ASSERT_NO_FATAL_FAILURE(ExpectProgress(step));
        }
        ASSERT_NO_FATAL_FAILURE(PlayStep(step));
        EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
        EXPECT_THAT(Gained(), IsEmpty()) << "a special stage pays nothing of its own";
    }
    // Clearing special stages leaves the ordinary frontier where it was.
    EXPECT_EQ(Map().TotalnowStage, 30);

    ASSERT_EQ(Open(), Dialogs{Popup::MissionReward});
    const Goods reward = Shown(Dialog(Popup::MissionReward));
    EXPECT_EQ(reward, (Goods{{"gold", 1000}, {"hammer", 1}, {"bomb", 1}}));
    Play({"tap collect", "wait 2"});
    EXPECT_EQ(Gained(), reward);
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    EXPECT_EQ(PlayerData().NowMissionLevel, 0);
    // Restarting before the last look shows that the reset to step 0 was saved, and not just held
    // in memory.
    Restart();
    Play({"dialog 26"});
    ExpectProgress(0);
}

TEST_F(SpecialMission, LeavingTheProgressDialogMakesTheNextClearAnOrdinaryOne) {
    for (const char* leave : {"tap close", "back"}) {
        SCOPED_TRACE(leave);
        // The home lasts from one launch to the next, and so would the step done.
        Start(30, {{"nowmissionlevel", "0"}});
        Play({"dialog 26"});
        ASSERT_NO_FATAL_FAILURE(PlayStep(0));
        ASSERT_NO_FATAL_FAILURE(ExpectProgress(1));
        Play({leave, "wait 2"});
        EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
        EXPECT_THAT(Open(), IsEmpty());
        // With both flags down, the stage begun next from the map is an ordinary one: index 31,
        // the usual result dialog, and a mission level that stays at 1.
        EXPECT_FALSE(GameManager::Instance().m_specialmissionchk);
        EXPECT_FALSE(GameManager::Instance().m_specialmissionstart);

        StartFromMap();
        EXPECT_EQ(MatchManager::Instance().m_StageIndex, 31);
        WinStage(1);
        EXPECT_EQ(Open(), Dialogs{Popup::GameResult});
        EXPECT_EQ(PlayerData().NowMissionLevel, 1);
    }
}

TEST_F(SpecialMission, ARewardRowOfThreeItemsGivesOnlyTheFirstTwo) {
    Start(30);
    // The row lists three items, but the goods expected below hold one hammer and one bomb besides
    // the gold, so the third item is dropped. The level is set by hand to reach the reward without
    // playing the stages.
    Tables().m_missiongold.at(0).item = {2, 1, 4};
    PlayerData().Set(PlayerData().NowMissionLevel, 5);
    Play({"dialog 27", "tap collect", "wait 2"});
    EXPECT_EQ(Gained(), (Goods{{"gold", 1000}, {"hammer", 1}, {"bomb", 1}}));
}

} // namespace
} // namespace vessimor
