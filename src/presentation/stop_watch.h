// One shared stopwatch, for timing a step of the loading in the verbose log.
#pragma once

#include <string_view>

namespace vessimor {

struct StopWatch {
    static void Start();
    // Logs the time since Start(); nothing when it is not running.
    static void Stop(std::string_view message);
};

} // namespace vessimor
