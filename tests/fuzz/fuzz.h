// What a fuzz target supplies, and how it says that something is wrong.
#pragma once

#include <cstdlib>
#include <string_view>

namespace vessimor {

// Called within a headless run.
void Fuzz(std::string_view input);

inline void Demand(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace vessimor
