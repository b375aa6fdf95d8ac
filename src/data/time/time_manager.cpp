/*
 * Compares stored times with the device's clock. A DayGate keeps its opening date as text in the
 * plain preferences, while the mission and free-coin count-downs keep tick deadlines through
 * SecurityPlayerPrefs. Init() reads those deadlines, decides which count-downs run and starts a
 * routine that raises their texts every second. When a deadline has come, RefreshTimer() clears
 * the stored value and announces the end.
 */
#include "data/time/time_manager.h"

#include "data/save/game_data.h"
#include "data/save/security_player_prefs.h"
#include "data/tables/table_data_manager.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

#include <algorithm>
#include <limits>

namespace vessimor {
namespace {

constexpr std::string_view kMissionTimeKey = "MissionTime";
constexpr std::string_view kFreeCoinTimeKey = "FreeCoinTime";

struct DayGate {
    std::string_view key;
    int days;

    bool IsOpen() const {
        // Text that does not parse as a date leaves the gate open.
        const std::optional<DateTime> opens = DateTime::Parse(CurrentPreferences().GetString(key));
        // At exactly the stored moment the gate is still shut, whereas CheckCoolTime() already
        // counts an equal time as reached.
        return !opens || *opens < CurrentClock().Now();
    }

    void Shut() const {
        CurrentPreferences().SetString(key, CurrentClock().Now().AddDays(days).ToString());
        CurrentPreferences().Save();
    }
};

constexpr DayGate kAdsFreeGate{"AddFreeDate", 1};
constexpr DayGate kSuperSaleGate{"SuperSaleDay", 5};
constexpr DayGate kMissionGate{"MissionDay", 3};
constexpr DayGate kDailyGate{"dailyRewardDate", 1};

} // namespace

bool TimeManager::AddFreeCheck() {
    return kAdsFreeGate.IsOpen();
}

void TimeManager::AddFreeSetting() {
    kAdsFreeGate.Shut();
}

bool TimeManager::SuperSaleDayChk() {
    return kSuperSaleGate.IsOpen();
}

void TimeManager::SuperSaleDaySetting() {
    kSuperSaleGate.Shut();
}

bool TimeManager::MissionDayChk() {
    return kMissionGate.IsOpen();
}

void TimeManager::MissionDaySetting() {
    kMissionGate.Shut();
}

bool TimeManager::DailyCheck() {
    return kDailyGate.IsOpen();
}

void TimeManager::DailySetting() {
    kDailyGate.Shut();
}

bool TimeManager::CheckCoolTime(std::int64_t deadline) {
    // A deadline of 0, meaning none, counts as reached, which is why Init() leaves such a
    // count-down off.
    return deadline <= CurrentClock().Now().Ticks();
}

void TimeManager::SetSaleTimer(TimerType type) {
    if (type == TimerType::Mission) {
        // Only the stored deadline changes here. Init() is what reads it into m_missionremaintime
        // and sets missiontimechk.
        SecurityPlayerPrefs::SetLong(kMissionTimeKey, CurrentClock().Now().AddSeconds(duringtime).Ticks());
    }
    SecurityPlayerPrefs::Save();
}

std::string TimeManager::MakeTimeFromSecond(int seconds) {
    // For 3725 seconds this gives "02:05", and the hour put in front makes "01:02:05".
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? withinHour : fmt::format("{:02}:{}", seconds / 3600, withinHour);
}

void TimeManager::Init(Host host) {
    m_Host = std::move(host);
    timemanagerInitchk = true;
    m_missionremaintime = SecurityPlayerPrefs::GetLong(kMissionTimeKey, 0);
    m_freecointime = SecurityPlayerPrefs::GetLong(kFreeCoinTimeKey, 0);
    missiontimechk = !CheckCoolTime(m_missionremaintime);
    // The free-coin count-down also needs an ad to be ready, so m_Host must be set before this
    // line.
    freecoinchk = !CheckCoolTime(m_freecointime) && m_Host.isAdReady();
    // Stopping the earlier routine keeps a second Init() from leaving two ticks that raise every
    // event twice.
    m_Tick.Stop();
    m_Tick = StartRoutine(Co_TimeCheck());
}

std::optional<std::string> TimeManager::RefreshTimer(std::int64_t deadline, TimerType type) {
    if (!CheckCoolTime(deadline)) {
        const std::int64_t seconds = (deadline - CurrentClock().Now().Ticks()) / DateTime::kTicksPerSecond;
        // Part seconds are dropped, so the last second reads "00:00", distinct from the empty text
        // at the end. A very distant deadline is capped before the narrowing to int.
        return MakeTimeFromSecond(static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
    }
    if (type == TimerType::FreeCoin) {
        EndFreeCoinWait();
    } else if (type == TimerType::Mission) {
        EndMission();
    }
    return std::nullopt;
}

Routine TimeManager::Co_TimeCheck() {
    while (true) {
        if (missiontimechk) {
            // On the last tick RefreshTimer() ends the mission first, so listeners get
            // OnMissionEnded before the empty text.
            OnMissionTime.Raise(RefreshTimer(m_missionremaintime, TimerType::Mission).value_or(""));
        }
        if (freecoinchk) {
            ShowFreeCoinTime(RefreshTimer(m_freecointime, TimerType::FreeCoin).value_or(""));
        }
        co_await Seconds(1);
    }
}

void TimeManager::ShowFreeCoinTime(const std::string& left) {
    OnFreeCoinTime.Raise(left);
    FreeCoinTimeDisplay->Raise(left);
}

void TimeManager::EndFreeCoinWait() {
    LogInfo("광고 쿨타임 종료 freecoinchk 111111:::::::::::::::::::::::::");
    // RefreshTimer() is public and may be called again with a past deadline. This check keeps the
    // rung from moving twice for one wait.
    if (!freecoinchk) {
        return;
    }
    LogInfo("광고 쿨타임 종료 freecoinchk 22222222222:::::::::::::::::::::::::");
    freecoinchk = false;
    m_freecointime = 0;
    SecurityPlayerPrefs::SetLong(kFreeCoinTimeKey, 0);

    GameData& data = m_Host.gameData();
    const int rung = data.FreeRewardnowindex;
    // With five rungs, 0 to 3 move up by one and 4 returns to 0. An index out of range or an empty
    // table also gives 0.
    const bool hasNextRung = rung >= 0 && rung < std::ssize(TableDataManager::Instance().m_FreeRewardlist) - 1;
    data.Set(data.FreeRewardnowindex, hasNextRung ? rung + 1 : 0);

    // Last, so that a listener sees the next rung and cannot end the same wait twice.
    if (m_Host.isAdReady()) {
        (FreeCoinDisplay->HasListeners() ? *FreeCoinDisplay : OnFreeCoinReady).Raise();
    }
}

void TimeManager::EndMission() {
    missiontimechk = false;
    SecurityPlayerPrefs::SetLong(kMissionTimeKey, 0);
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
    // Raised last, so that a listener which starts a new count-down does not have it cleared again
    // here.
    OnMissionEnded.Raise();
}

} // namespace vessimor
