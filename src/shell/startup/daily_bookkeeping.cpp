/*
 * Updates the daily records at launch: the run of days played, the reward calendar and the
 * hot-time gifts. GetCurrentTime takes one reading of the time and passes it to the three other
 * functions, so they all judge the same moment. The new-day reset has to come before the gift
 * check, because it clears the marks that the check reads.
 */
#include "shell/startup/daily_bookkeeping.h"

#include "platform/log.h"
#include "services/analytics/firebase_manager.h"
#include "services/native_brige.h"
#include "shell/game_manager.h"
#include "shell/startup/network_time.h"

#include <array>

namespace vessimor {
namespace {

constexpr int kRetentionEventDay = 3;
constexpr int kCalendarDays = 7;

// Both hours are inclusive, so {2, 4} runs from 2:00 to 4:59 UTC. The member pointer names the
// save field that marks this window's gift as given.
struct HotTime {
    int firstHour;
    int lastHour;
    bool GameData::*given;
};

constexpr std::array<HotTime, 3> kHotTimes{{
    {2, 4, &GameData::HotTimeHour1},
    {10, 12, &GameData::HotTimeHour2},
    {19, 21, &GameData::HotTimeHour3},
}};

bool WasCountedOn(const GameData& data, DateTime day) {
    return data.RetentionMonth == day.Month() && data.RetentionDay == day.Day();
}

} // namespace

void GetCurrentTime() {
    GameManager& game = GameManager::Instance();
    // Both flags are lowered before the network test, so an offline launch leaves no gift due from
    // earlier.
    game.dailyrewardchk = false;
    game.m_adsRewardchk = false;
    if (!Native_Brige::isOnline()) {
        return;
    }
    const DateTime now = GetNetworkTime();
    LogInfo("현재 시간 : {}", now.ToString());
    if (CountRetention(game.m_GameData, now)) {
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::retention_d3, FB_EVENT_PARAM_NAME::user, "");
        FirebaseManager::TrackMilestone(FirebaseManager::Milestone::RetentionD3);
    }
    ResetIfNewDay(game.m_GameData, now);
    game.dailyrewardchk = TakeHotTimeGift(game.m_GameData, now);
}

// Launches on the 5th, 6th and 7th count 1, 2 and 3, and the last returns true. Missing the 7th
// makes the 8th start again at 1, and a second launch on a counted day changes nothing.
bool CountRetention(GameData& data, DateTime utc) {
    if (WasCountedOn(data, utc)) {
        return false;
    }
    if (WasCountedOn(data, utc.AddDays(-1))) {
        data.Add(data.RetentionCount, 1);
    } else {
        data.Set(data.RetentionCount, 1);
    }
    data.Set(data.RetentionDay, utc.Day());
    data.Set(data.RetentionMonth, utc.Month());
    // The saved flag keeps later days, and later runs of three, from reporting again.
    if (data.RetentionCount < kRetentionEventDay || data.isSendRetentionD3) {
        return false;
    }
    data.Set(data.isSendRetentionD3, true);
    return true;
}

void ResetIfNewDay(GameData& data, DateTime utc) {
    if (data.DailyMonth == utc.Month() && data.HotTimeDay == utc.Day()) {
        return;
    }
    data.Set(data.DailyFree, 0);
    // A reward that is still waiting is not skipped.
    if (!data.DailyRewardGet) {
        // Numbers run from 0 to 6. A 2 becomes 3, while 6 or a number out of range starts the
        // calendar again at 0.
        const bool hasNext = data.DailyRewardNum >= 0 && data.DailyRewardNum < kCalendarDays - 1;
        data.Set(data.DailyRewardNum, hasNext ? data.DailyRewardNum + 1 : 0);
        data.Set(data.DailyRewardGet, true);
    }
    data.Set(data.DailyMonth, utc.Month());
    data.Set(data.HotTimeDay, utc.Day());
    for (const HotTime& window : kHotTimes) {
        data.Set(data.*window.given, false);
    }
}

// Marks the window before returning, so each gives one gift until ResetIfNewDay clears the marks.
bool TakeHotTimeGift(GameData& data, DateTime utc) {
    for (const HotTime& window : kHotTimes) {
        if (utc.Hour() >= window.firstHour && utc.Hour() <= window.lastHour && !(data.*window.given)) {
            data.Set(data.*window.given, true);
            return true;
        }
    }
    return false;
}

} // namespace vessimor
