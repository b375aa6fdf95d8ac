/*
 * Turns the tunings into a text table and back, one line of nine fields for each stage. Reader and
 * writer must keep the same field order.
 */
#include "stages/tuning.h"

#include "platform/strings.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace vessimor {

Tunings ParseTunings(std::string_view text) {
    Tunings tunings;
    for (const std::string_view line : Split(text, '\n')) {
        // This also skips the heading that TuningsText writes.
        if (line.empty() || line.starts_with("//")) {
            continue;
        }
        int stage = 0;
        Tuning row;
        std::istringstream fields{std::string(line)};
        if (!(fields >> stage >> row.fingerprint >> row.extraColors >> row.extraLayers >> row.goalPercent >>
              row.moves >> row.stars[0] >> row.stars[1] >> row.stars[2])) {
            throw std::runtime_error(fmt::format("cannot read the tuning \"{}\"", line));
        }
        // If a stage appears twice, the later line wins.
        tunings[stage] = row;
    }
    return tunings;
}

std::string TuningsText(const Tunings& tunings) {
    std::string text =
        "// Written by `build/stages`: stage, design, extra colours and layers, goal %, moves, three star scores.\n";
    for (const auto& [stage, row] : tunings) {
        // The widths are minimums: a longer number shifts the columns, but the blanks between them
        // still keep the fields apart for the reader.
        text += fmt::format("{:5} {:10} {:2} {} {:4} {:2} {:6} {:6} {:6}\n", stage, row.fingerprint, row.extraColors,
                            row.extraLayers, row.goalPercent, row.moves, row.stars[0], row.stars[1], row.stars[2]);
    }
    return text;
}

} // namespace vessimor
