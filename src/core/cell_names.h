// Cells as stage designs and tutorial pages name them: a column letter, a to i, and a row number, 1 at the top to 9.
// Each function throws std::runtime_error at a name that is no cell.
#pragma once

#include "core/match_define.h"

#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

constexpr int CellX(int cell) {
    return cell % MatchDefine::MaxX;
}

constexpr int CellY(int cell) {
    return cell / MatchDefine::MaxX;
}

std::string CellName(int cell);
int ParseCell(std::string_view name);

// Cells and rectangles, as in "e3,c4-g5". An empty text names none.
std::vector<int> ParseCells(std::string_view names);

} // namespace vessimor
