/*
 * Checks the bookkeeping done once a day: the count of days played in a row, the seven-day reward
 * calendar and the hot time gifts. The functions take the date as an argument and keep their state
 * in GameData, so the tests walk through dates of their choice without touching a clock.
 */
#include "data/save/game_data.h"
#include "shell/startup/daily_bookkeeping.h"
#include "support/world_test.h"

namespace vessimor {
namespace {

using DailyBookkeeping = WorldTest;

TEST_F(DailyBookkeeping, ARunOfDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        DateTime before, now;
        int count;
    };
    // A visit on the following day makes the count 2, and a gap starts it at 1 again. As 2028 is a
    // leap year, going from 28 February to 1 March skips a day, while going from the 29th does
    // not. Two visits on one day count once.
    for (const Case& each : std::vector<Case>{{{2027, 1, 31}, {2027, 2, 1}, 2},
                                              {{2027, 1, 30}, {2027, 2, 1}, 1},
                                              {{2027, 12, 31}, {2028, 1, 1}, 2},
                                              {{2028, 2, 28}, {2028, 3, 1}, 1},
                                              {{2028, 2, 29}, {2028, 3, 1}, 2},
                                              {{2027, 5, 5, 1}, {2027, 5, 5, 23}, 1}}) {
        GameData data;
        CountRetention(data, each.before);
        CountRetention(data, each.now);
        EXPECT_EQ(data.RetentionCount, each.count) << each.now.ToString();
    }
}

TEST_F(DailyBookkeeping, OnlyTheFirstThirdDayIsReported) {
    GameData data;
    std::vector<int> reported;
    // The 12th is again the third day of a run, but the third day was already reported on the 3rd.
    for (const int day : {1, 2, 3, 4, 10, 11, 12}) {
        if (CountRetention(data, {2027, 3, day})) {
            reported.push_back(day);
        }
    }
    EXPECT_EQ(reported, std::vector{3});
}

TEST_F(DailyBookkeeping, TheCalendarWaitsForItsRewardAndWrapsAfterSevenDays) {
    GameData data;
    data.LoadData_PlayerPrefs(false);
    ResetIfNewDay(data, {2027, 3, 1});
    ResetIfNewDay(data, {2027, 3, 2});
    // The reward of the first day is still waiting, so the second day does not move the calendar
    // on.
    EXPECT_EQ(data.DailyRewardNum, 0);
    for (int day = 1; day <= 7; ++day) {
        // With the flag false the next new day advances the calendar; day 7 brings it back to 0.
        data.DailyRewardGet = false;
        ResetIfNewDay(data, {2027, 3, 2 + day});
        EXPECT_EQ(data.DailyRewardNum, day % 7);
    }
}

TEST_F(DailyBookkeeping, EachHotTimeGivesOnceADayEvenAMonthApart) {
    GameData data;
    const auto launch = [&data](DateTime now) {
        ResetIfNewDay(data, now);
        return TakeHotTimeGift(data, now);
    };
    EXPECT_TRUE(launch({2027, 3, 5, 2}));
    EXPECT_FALSE(launch({2027, 3, 5, 4, 59}));
    EXPECT_FALSE(launch({2027, 3, 5, 9}));
    EXPECT_TRUE(launch({2027, 3, 5, 12}));
    // The same day of the month and the same hot time as the first gift: comparing the day number
    // alone would refuse this one.
    EXPECT_TRUE(launch({2027, 4, 5, 3}));
}

} // namespace

} // namespace vessimor
