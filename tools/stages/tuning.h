// The values of a stage that come from the bot's play. They are kept, so that only changed designs need playing again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vessimor {

inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 40;

// The defaults serve a stage that has not been played yet.
struct Tuning {
    std::uint32_t fingerprint = 0; // Of the design that was played.
    int extraColors = 0;           // Beyond those of the design; may be negative.
    int extraLayers = 0;           // On every obstacle that has layers, as far as it has pictures.
    int goalPercent = 100;         // Scales the goals whose count the design gives.
    int moves = 25;
    std::array<int, 3> stars = {1000, 10000, 20000};
};

using Tunings = std::map<int, Tuning>;

// Throws std::runtime_error at a line that it cannot read.
Tunings ParseTunings(std::string_view text);
std::string TuningsText(const Tunings& tunings);

} // namespace vessimor
