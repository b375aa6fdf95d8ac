// What the device's clock paces: offers that come back after some days, and the count-downs of the free coin and the
// special mission. Deadlines are ticks of the local time, 0 for none.
#pragma once

#include "core/singleton.h"
#include "scene/event.h"

namespace vessimor {

class GameData;

class TimeManager : public Singleton<TimeManager> {
public:
    enum class TimerType { Mission = 1, FreeCoin = 3 };

    // What the count-downs need of the floors above.
    struct Host {
        std::function<GameData&()> gameData;
        std::function<bool()> isAdReady;
    };

    static constexpr int duringtime = 86400;

    // A check is true once its gate's time has passed, or was never set. A setter shuts the gate for its period.
    static bool AddFreeCheck();
    static void AddFreeSetting();
    static bool SuperSaleDayChk();
    static void SuperSaleDaySetting();
    static bool MissionDayChk();
    static void MissionDaySetting();
    static bool DailyCheck();
    static void DailySetting();

    // True when the deadline has come.
    static bool CheckCoolTime(std::int64_t deadline);

    // Stores a mission deadline one day ahead.
    static void SetSaleTimer(TimerType type);

    // "mm:ss", or "hh:mm:ss" from an hour up.
    static std::string MakeTimeFromSecond(int seconds);

    // Reads the deadlines and starts the one-second tick.
    void Init(Host host);

    // The time left. Once there is none, ends that count-down and gives nothing.
    std::optional<std::string> RefreshTimer(std::int64_t deadline, TimerType type);

    // Writes the free coin's time left on every free-coin button, as each tick does.
    void ShowFreeCoinTime(const std::string& left);

    // For the map and the shop. Each tick of a running count-down brings its text, which is empty at the end.
    Event<std::string> OnMissionTime;
    Event<std::string> OnFreeCoinTime;
    Event<> OnMissionEnded;
    Event<> OnFreeCoinReady;

    // For a free-coin button of its own. While the first has a listener it is raised in place of OnFreeCoinReady.
    static inline PerRun<Event<>> FreeCoinDisplay;
    static inline PerRun<Event<std::string>> FreeCoinTimeDisplay;

    bool timemanagerInitchk = false;
    std::int64_t m_missionremaintime = 0;
    std::int64_t m_freecointime = 0;
    bool missiontimechk = false;
    bool freecoinchk = false;
    bool supersaletimechk = false;

private:
    Routine Co_TimeCheck();
    void EndFreeCoinWait();
    void EndMission();

    Host m_Host;
    RoutineHandle m_Tick;
};

} // namespace vessimor
