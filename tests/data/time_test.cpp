/*
 * Checks the timers that follow the device clock: daily gates, the free coin countdown and the
 * day-long mission. End times live in the preferences, so a test stores one, calls Start(), and
 * moves the clock by Advance, Step or Wait. Results arrive through subscribed events, in the
 * stored values, and in the GameData handed over by reference.
 */
#include "data/save/game_data.h"
#include "data/save/security_player_prefs.h"
#include "data/tables/table_data_manager.h"
#include "data/time/time_manager.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "platform/storage/preference_store.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using TimerType = TimeManager::TimerType;

class TimeTest : public WorldTest {
protected:
    void Start() {
        timers.Init({[this]() -> GameData& { return data; }, [] { return true; }});
    }

    TimeManager& timers = TimeManager::Instance();
    GameData data;
};

TEST(TimeText, ShowsHoursOnlyWhenThereAreAny) {
    // Hours are not carried over into days: 90061 is 25 * 3600 + 60 + 1.
    for (const auto& [seconds, text] :
         {std::pair(59, "00:59"), {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}}) {
        EXPECT_EQ(TimeManager::MakeTimeFromSecond(seconds), text);
    }
}

TEST_F(TimeTest, AGateOpensOnceItsStoredSecondHasPassed) {
    EXPECT_TRUE(TimeManager::MissionDayChk());
    // The stored text has whole seconds, so the 0.75 is dropped. The second advance then lands
    // exactly on the stored time, when the gate is still shut; one more step opens it.
    CurrentClock().Advance(0.75);
    TimeManager::MissionDaySetting();
    EXPECT_EQ(CurrentPreferences().GetString("MissionDay"), "2027/01/08 08:00:00");
    CurrentClock().Advance(3 * 86400 - 0.75);
    EXPECT_FALSE(TimeManager::MissionDayChk());
    Step();
    EXPECT_TRUE(TimeManager::MissionDayChk());

    // Text that is not a date counts as a gate already open.
    CurrentPreferences().SetString("AddFreeDate", "never");
    EXPECT_TRUE(TimeManager::AddFreeCheck());
}

TEST_F(TimeTest, TheFreeCoinCountsDownAndClimbsTheLadderOnce) {
    TableDataManager::Instance().m_FreeRewardlist.resize(3);
    std::vector<std::string> shown;
    // Subscribed before Start() so that the first text is not missed.
    timers.OnFreeCoinTime.Subscribe(timers, [&](const std::string& text) { shown.push_back(text); });
    timers.OnFreeCoinReady.Subscribe(timers, [&] { shown.emplace_back("ready"); });
    SecurityPlayerPrefs::SetLong("FreeCoinTime", CurrentClock().Now().AddSeconds(1.5).Ticks());
    Start();
    Wait(5);
    // Five seconds of waiting give one entry per change, and the coin becomes ready only once.
    EXPECT_THAT(shown, testing::ElementsAre("00:01", "00:00", "ready", ""));
    EXPECT_EQ(timers.RefreshTimer(0, TimerType::FreeCoin), std::nullopt);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("FreeRewardnowindex", -1), 1);

    // The ladder has three rungs, so 2 is the last and wraps to 0. An index beyond the list does
    // the same, and INT32_MAX must not overflow when raised. The flag is set again each time
    // because a finished countdown no longer runs.
    for (const int rung : {2, 50, INT32_MAX}) {
        data.FreeRewardnowindex = rung;
        timers.freecoinchk = true;
        timers.RefreshTimer(0, TimerType::FreeCoin);
        EXPECT_EQ(data.FreeRewardnowindex, 0);
    }
}

TEST_F(TimeTest, TheMissionEndsAfterADay) {
    int ends = 0;
    timers.OnMissionEnded.Subscribe(timers, [&] { ++ends; });
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 3);
    // Stores the end time, so it must come before Start(), which picks up the timers found in the
    // store. No coin time is stored, so that timer stays off.
    TimeManager::SetSaleTimer(TimerType::Mission);
    Start();
    EXPECT_TRUE(timers.missiontimechk && !timers.freecoinchk);
    CurrentClock().Advance(86400);
    // The wait goes on well after the end, which shows that the event is not repeated.
    Wait(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
}

} // namespace
} // namespace vessimor
