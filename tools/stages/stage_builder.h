// Turns a design and its tuned values into the record that the game plays.
#pragma once

#include "stages/design.h"
#include "stages/tuning.h"

namespace vessimor {

// Throws std::runtime_error, naming the stage, at a mistake in the design.
Stage BuildStage(const Design& design, const Tuning& tuning);

} // namespace vessimor
