// How fast game time runs in the window, for developers. A step is always equally long; only their rate changes.
#pragma once

#include "platform/per_run.h"

#include <algorithm>

namespace vessimor {

class TimeScale {
public:
    static double Get() { return *m_Scale; }
    static void Set(double scale) { m_Scale = std::max(scale, kSlowest); }

private:
    // Input is read in steps, so a full stop could never be undone.
    static constexpr double kSlowest = 0.1;

    static inline PerRun<double> m_Scale{1.0};
};

} // namespace vessimor
