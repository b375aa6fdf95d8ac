#include "engine/steps/match_shape.h"

#include "engine/board/match_search.h"

namespace vessimor {
namespace {

// A run holds one side of the cell and then the other, so its two ends tell.
bool IsOnOneSide(const Cells& run, const Board& cell) {
    return (run.front()->Index() < cell.Index()) == (run.back()->Index() < cell.Index());
}

// The runs do not include the cell itself.
bool MakesShape(const Board& cell, const Cells& row, const Cells& column, ItemType shape) {
    const bool crosses = !row.empty() && !column.empty();
    switch (shape) {
    case ItemType::Rainbow: return row.size() >= 4 || column.size() >= 4;
    case ItemType::Bomb: return crosses && IsOnOneSide(row, cell) && IsOnOneSide(column, cell);
    case ItemType::Line_C: return crosses;
    case ItemType::Line_X: return column.size() >= 3;
    case ItemType::Line_Y: return row.size() >= 3;
    default: return !row.empty() || !column.empty();
    }
}

} // namespace

Cells FindShape(Board& cell, ItemType shape) {
    if (shape == ItemType::Butterfly) {
        Cells square = FindMatchesSquare(cell);
        if (!square.empty()) {
            square.emplace_back(cell);
        }
        return square;
    }
    Cells cells = FindMatchesHorizontal(cell);
    const Cells column = FindMatchesVertical(cell);
    if (!MakesShape(cell, cells, column, shape)) {
        return {};
    }
    cells.emplace_back(cell);
    cells.insert(cells.end(), column.begin(), column.end());
    return cells;
}

} // namespace vessimor
