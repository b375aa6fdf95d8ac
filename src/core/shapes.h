// Where a layer goes within a cell, and which cells the large layers cover.
#pragma once

#include "core/stage.h"

#include <optional>

namespace vessimor {

inline constexpr std::size_t kSlotCount = 6;

// A cell holds at most one layer in each slot, and stores them in the order of the slots.
PanelSort SlotOf(PanelType type);

constexpr bool IsRoute(PanelType type) {
    return type == PanelType::ConveyerBelt || type == PanelType::LizardLoad;
}

constexpr bool IsWarp(PanelType type) {
    return type == PanelType::Warp_In || type == PanelType::Warp_Out;
}

// Cakes and jewel trees are four quarters: top left, top right, bottom left, bottom right. For any of them, this is
// the type of the top left one; the other three follow it in value.
std::optional<PanelType> FirstQuarterOf(PanelType type);

// The cells of a stele of that shape whose top left cell is `anchor`; none when it does not fit the board.
std::vector<int> SteleCells(int anchor, int shape);

} // namespace vessimor
