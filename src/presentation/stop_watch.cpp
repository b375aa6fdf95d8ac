/*
 * Holds a single start time, so a second Start replaces the first.
 */
#include "presentation/stop_watch.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/per_run.h"

#include <optional>

namespace vessimor {
namespace {

PerRun<std::optional<double>> g_startedAt;

} // namespace

void StopWatch::Start() {
    g_startedAt = CurrentClock().SecondsSinceStart();
}

void StopWatch::Stop(std::string_view message) {
    // Taking the time out ends the measurement, so another Stop logs nothing. The cast drops
    // fractions: 1.2345 seconds is logged as 1234.
    if (const auto startedAt = std::exchange(*g_startedAt, std::nullopt)) {
        LogInfo("{} : {}msec", message,
                static_cast<long long>((CurrentClock().SecondsSinceStart() - *startedAt) * 1000));
    }
}

} // namespace vessimor
