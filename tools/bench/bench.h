// The measures of `make bench`. A file adds its own by defining them:
//
//     const Measure kLoad("loading a stage", "ms", AtMost(5), [] { return 1000 * CpuSeconds(LoadOne); });
#pragma once

#include <functional>
#include <string>

namespace vessimor {

struct Limit {
    double value;
    bool isUpper;
};

constexpr Limit AtMost(double value) {
    return {value, true};
}

constexpr Limit AtLeast(double value) {
    return {value, false};
}

struct Measure {
    Measure(std::string name, std::string unit, Limit limit, std::function<double()> take);
};

// The processor time that the work takes, which a busy machine disturbs less than the time on the wall.
double CpuSeconds(const std::function<void()>& work);
// For work that waits for the display or for another thread.
double WallMilliseconds(const std::function<void()>& work);

} // namespace vessimor
