/*
 * Turns the text of a path into a list of cell indices, and one place in such a list into a route
 * record. WalkPath fills in the cells between the named corners, and RouteAt then reads just the
 * neighbours of one cell to tell which sides the route enters and leaves by. Both lean on indices
 * that grow to the right and then downward.
 */
#include "bot/routes.h"

#include "core/cell_names.h"
#include "platform/strings.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

RouteDir SideToward(int cell, int other) {
    if (CellY(cell) == CellY(other)) {
        return other < cell ? RouteDir::Left : RouteDir::Right;
    }
    return other < cell ? RouteDir::Top : RouteDir::Bottom;
}

} // namespace

std::vector<int> WalkPath(std::string_view path) {
    std::vector<int> cells;
    for (const std::string_view name : Split(path, '-')) {
        const int corner = ParseCell(name);
        // The first corner is stored here, so its own step is 0, 0 and the loop below adds nothing
        // for it.
        if (cells.empty()) {
            cells.push_back(corner);
        }
        const int dx = std::clamp(CellX(corner) - CellX(cells.back()), -1, 1);
        const int dy = std::clamp(CellY(corner) - CellY(cells.back()), -1, 1);
        if (dx != 0 && dy != 0) {
            throw std::runtime_error(CellName(corner) + ": a path runs along rows and columns");
        }
        while (cells.back() != corner) {
            // The step works as an index offset: one cell up is a whole row less.
            cells.push_back(cells.back() + CellIndex(dx, dy));
        }
    }
    return cells;
}

RouteInfo RouteAt(const std::vector<int>& path, std::size_t i) {
    const bool first = i == 0;
    const bool last = i + 1 == path.size();
    return {.Type = first  ? RouteType::Start
                    : last ? RouteType::End
                           : RouteType::Mid,
            .Dir_In = first ? SideToward(path.at(1), path[0]) : SideToward(path[i], path[i - 1]),
            .Dir_Out = last ? SideToward(path[i - 1], path[i]) : SideToward(path[i], path[i + 1]),
            .WaropIndex = path[0]};
}

} // namespace vessimor
