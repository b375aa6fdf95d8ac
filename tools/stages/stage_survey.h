// Questions about a stage record that need no play: what a cell holds, and where its pieces come from.
#pragma once

#include "core/shapes.h"
#include "core/stage.h"

#include <optional>
#include <ranges>

namespace vessimor {

inline constexpr auto kAllCells = std::views::iota(0, kCellCount);

const PanelData* FindLayer(const Stage& stage, int cell, PanelType type);
std::vector<int> CellsWith(const Stage& stage, PanelType type);
int CountPieces(const Stage& stage, ItemType type);

// No layer takes the place of a piece.
bool HoldsPiece(const Stage& stage, int cell);
// No piece will ever stand in it.
bool IsNeverOpen(const Stage& stage, int cell);
// Its piece may be swapped from the start.
bool IsFree(const Stage& stage, int cell);

std::optional<int> Neighbour(int cell, DROP_DIR side);
DROP_DIR FeedSide(const Stage& stage, int cell);

// The cell that hands its pieces to this one, across holes and through warps; nothing when new pieces enter here.
// Holes that lead round in a circle give the cell itself.
std::optional<int> Feeder(const Stage& stage, int cell);

// The cells that pieces reach once everything breakable has gone.
PerCell<bool> CellsThatFill(const Stage& stage);

// The size of a goal that follows from the board; nothing for one whose count is the designer's.
std::optional<int> CountOnBoard(const Stage& stage, MissionKind kind);

// The record's flag for a goal family; null for a family that has none.
bool Stage::*FamilyFlag(MissionType family);

inline constexpr int kSteleShapes = 5;

} // namespace vessimor
