// What the rules share when they carry a piece from cell to cell by other means than a fall.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// Where a piece rests in that cell, in the field's space.
Vec3 SeatOf(const Board& cell);

// Either cell may be empty. The pieces stay where they are until they are moved or settled.
void ExchangePieces(Board& a, Board& b);

// Puts the cell's piece, if it has one, exactly at rest, and has the cell looked at for matches.
void SettlePiece(Board& cell);

// Brings a node that much nearer the viewer.
void Lift(Node& node, float distance);

// Runs a timed rule. The turn waits for it, and the next stage's start stops it.
void RunRule(Routine rule);

} // namespace vessimor
