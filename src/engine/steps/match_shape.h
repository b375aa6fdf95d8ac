// What the shape of a match means: which cells burst, and which special piece it leaves.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// Larger shapes are looked for first, all over the board. A shape is named by what it makes; None is a plain three.
inline constexpr std::array kShapeOrder = {ItemType::Rainbow, ItemType::Bomb,      ItemType::Line_C, ItemType::Line_X,
                                           ItemType::Line_Y,  ItemType::Butterfly, ItemType::None};

// All the cells of that shape through `cell`: the row, the cell itself, the column. Empty when there is none.
Cells FindShape(Board& cell, ItemType shape);

} // namespace vessimor
