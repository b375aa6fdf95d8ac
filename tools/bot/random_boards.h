// Random legal boards that mix every kind of piece and layer, and a rough player for them.
#pragma once

#include "bot/bot.h"

namespace vessimor {

Stage RandomStage(std::uint64_t seed);

// Plays that seed's board with random moves, paid items and a continue. Whenever the board rests it checks that
// nothing is out of place or left over, and reports a fault if something is.
RunResult PlayRandomBoard(std::uint64_t seed, bool decorated);

} // namespace vessimor
