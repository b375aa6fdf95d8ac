// Shares runs out among processes, since one process holds one run at a time.
#pragma once

#include "bot/bot.h"

#include <functional>

namespace vessimor {

struct TimedRun {
    RunResult result;
    double cpuSeconds = 0;
};

// One process for each of the machine's cores, and at least one.
int DefaultJobs();

// The results of `play(0)` to `play(count - 1)`. A run whose process died counts as stuck and faulty.
std::vector<TimedRun> PlayInParallel(int count, int jobs, const std::function<RunResult(int)>& play);

} // namespace vessimor
