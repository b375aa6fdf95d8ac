/*
 * Checks the calendar arithmetic, the parsing of dates and the clock that tests can move by hand.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace vessimor {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The fraction is cut off when printed, and 2028 is a leap year, so the second after February
    // 28 falls on the 29th.
    EXPECT_EQ(DateTime(2028, 2, 28, 23, 59, 59).AddSeconds(1.7).ToString(), "2028/02/29 00:00:00");
    // This many ticks lie beyond the calendar, so the date stops at its last second.
    EXPECT_EQ(DateTime(INT64_MAX).ToString(), "9999/12/31 23:59:59");
}

TEST(DateTime, ParsesAnySeparatorsButNoImpossibleDates) {
    for (const char* text : {"2027/01/05 08:30:00", "2027-01-05T08:30:00", " 2027. 1. 5. 8:30 "}) {
        EXPECT_EQ(DateTime::Parse(text), DateTime(2027, 1, 5, 8, 30)) << text;
    }
    // 2027 has no February 29, hour 24 does not exist, and the last year overflows an int.
    for (const char* text : {"", "soon", "2027/02/29", "2027/01", "2027/01/05 24:00:00", "99999999999/1/1"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(VirtualClock, SettingTheDateLeavesTheRunningTimeAlone) {
    VirtualClock clock(DateTime(2027, 1, 5, 23), 2 * 3600);
    clock.Advance(30);
    // 23:00 UTC with an offset of two hours is 01:00 on the next day.
    EXPECT_EQ(clock.Now(), DateTime(2027, 1, 6, 1, 0, 30));
    clock.SetUtc(DateTime(2020, 1, 1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2020, 1, 1));
    EXPECT_EQ(clock.SecondsSinceStart(), 30);
}

} // namespace
} // namespace vessimor
