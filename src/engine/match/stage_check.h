// Tells a stage that can be played from one that would break the board.
#pragma once

#include "core/stage.h"

#include <optional>

namespace vessimor {

// The reason in a few words, or nothing for a sound stage.
std::optional<std::string> WhyUnplayable(const Stage& stage);

} // namespace vessimor
