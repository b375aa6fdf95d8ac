// Paths across the board, and the records that make a belt or a road of one.
#pragma once

#include "core/route_info.h"

#include <vector>

namespace vessimor {

// Every cell along a path such as "a1-a5-e5". Throws std::runtime_error at a leg that is not straight.
std::vector<int> WalkPath(std::string_view path);

// The record of the path's cell number `i`. The ends of a route run straight on.
RouteInfo RouteAt(const std::vector<int>& path, std::size_t i);

} // namespace vessimor
