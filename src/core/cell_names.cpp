/*
 * Translates between board indices and two-character names, and expands lists of rectangles into
 * cells row by row.
 */
#include "core/cell_names.h"

#include "platform/strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vessimor {

std::string CellName(int cell) {
    return {static_cast<char>('a' + CellX(cell)), static_cast<char>('1' + CellY(cell))};
}

// "e3" is x 4, y 2. The length is tested first, so both characters exist when read.
int ParseCell(std::string_view name) {
    if (name.size() != 2 || !IsOnBoard(name[0] - 'a', name[1] - '1')) {
        throw std::runtime_error(fmt::format("\"{}\" is no cell", name));
    }
    return CellIndex(name[0] - 'a', name[1] - '1');
}

std::vector<int> ParseCells(std::string_view names) {
    std::vector<int> cells;
    if (names.empty()) {
        return cells;
    }
    for (const std::string_view rectangle : Split(names, ',')) {
        // A single cell has no dash, so front and back are the same corner.
        const auto corners = Split(rectangle, '-');
        const int first = ParseCell(corners.front());
        const int last = ParseCell(corners.back());
        // The first corner must be the top left one; overlapping rectangles repeat their cells.
        for (int y = CellY(first); y <= CellY(last); ++y) {
            for (int x = CellX(first); x <= CellX(last); ++x) {
                cells.push_back(CellIndex(x, y));
            }
        }
    }
    return cells;
}

} // namespace vessimor
