// A stage as its designer writes it: a heading and a drawing of the board. docs/stages.md describes the text.
#pragma once

#include "core/stage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

NAMED_ENUM(Difficulty, gentle, easy, fair, tough, hard);

inline constexpr char kHoleMark = '-';
inline constexpr char kPlainMark = '.';

struct DesignOption {
    std::string name;
    std::string value;
};

struct Design {
    bool Has(int cell, char mark) const { return marks.at(cell).find(mark) != std::string::npos; }

    int number = 0;
    std::string title;
    Difficulty difficulty = Difficulty::fair;
    int colorCount = 0;
    std::vector<MissionInfo> goals; // A count of 0 follows from the board.
    std::vector<DesignOption> options;
    PerCell<std::string> marks; // What each of the drawings shows in the cell.

    // Changes whenever the stage would play differently.
    std::uint32_t fingerprint = 0;
};

// Throws std::runtime_error, naming the stage, at a mistake in the text.
std::vector<Design> ParseDesigns(std::string_view text);

MissionType FamilyOf(MissionKind kind);

} // namespace vessimor
