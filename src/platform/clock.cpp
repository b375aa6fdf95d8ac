/*
 * Tells the wall-clock time as DateTime ticks, and the running time from a steady clock, which a
 * change of the system time does not disturb.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace vessimor {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : m_Start(SteadySeconds()) {}

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local offset in seconds east of UTC at that moment, daylight saving
    // included: two hours ahead gives 7200.
    return utc.AddTicks(local.tm_gmtoff * DateTime::kTicksPerSecond);
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The cast drops whatever is finer than one tick.
    return DateTime::FromUnixSeconds(0).AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

double SystemClock::SecondsSinceStart() const {
    return SteadySeconds() - m_Start;
}

} // namespace vessimor
