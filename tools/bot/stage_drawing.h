// Boards drawn as text, for tests and tools.
//
// A drawing has a row to a line (or between slashes) and a word to a cell. It starts at the top left, and the cells it
// leaves out are holes. A word is one or more of these, joined by "+":
//
//     r y g b p o    a jewel of that colour. Add - or | for a line piece, x a cross, * a bomb, ^ a butterfly
//     .              a jewel that matches nothing near it
//     @ _ # ~        a rainbow, an empty cell, a fixed block, a hole
//     donut, key     any other piece, by its name in stage_drawing.cpp; it keeps the colour given before it
//     wafer2, exit   a layer likewise, with its defence; from the floor up
#pragma once

#include "core/stage.h"

namespace vessimor {

class Board;

// Nothing spawns in it, and its goal is out of reach, unless the caller says otherwise.
Stage DrawStage(std::string_view drawing);

// The cell as a drawing would have it. Red and yellow jewels are named; the others are the filling, ".".
std::string WordFor(const Board& cell);

// A belt, or a road with its exit and its lizard, along a path of cells.
void LayRoute(Stage& stage, PanelType type, const std::vector<int>& path);

} // namespace vessimor
