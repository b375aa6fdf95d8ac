// Changes the colours of pieces until the board is fit to play.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// Breaks up the matches that a stage's random colours happened to make, and keeps a ring's colour from its feeders.
void RemoveOpeningMatches(const Cells& cells, const Stage& stage);

// Gives the plain pieces new colours until there is a move and no match. False when it has to give up.
bool Reshuffle(const Cells& cells);

} // namespace vessimor
