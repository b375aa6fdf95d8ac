// Lays out the cells of a stage record from a design's drawing and routes.
#pragma once

#include "stages/design.h"

namespace vessimor {

// The cakes and jewel trees of a record have these, and a cake is only ever blasted from this defence.
inline constexpr int kQuarters = 4;
inline constexpr int kCakeDefence = 3;

// Fills in the layers, pieces, colours and feed sides. Throws std::runtime_error at a mistake in the design.
void BuildBoard(const Design& design, Stage& stage);

// The offset in cells of quarter 0 to 3 from the first.
constexpr int QuarterOffset(int quarter) {
    return CellIndex(quarter % 2, quarter / 2);
}

constexpr PanelType QuarterType(PanelType first, int quarter) {
    return static_cast<PanelType>(static_cast<int>(first) + quarter);
}

} // namespace vessimor
