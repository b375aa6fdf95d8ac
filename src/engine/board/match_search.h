// Finds pieces of one colour that line up with a cell. A result never holds the cell the search began at.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// Whether the cell's piece is of that colour, at rest, and allowed to match.
bool JoinsRun(const Board* cell, ColorType color);

// Appends the run that starts beside the cell, nearest first.
void FindMatches_Dir_Recursive(const Board& cell, ColorType color, Cells& run, SQR_DIR dir);
// These add the length of that run to `count`, and set `isJam` if it passes over jam.
int FindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam, int count);
int FindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam, Cells& boards, int count);

// Empty unless the cell's piece is one of three or more in a line, or of a 2 by 2 square.
Cells FindMatchesHorizontal(const Board& cell);
Cells FindMatchesVertical(const Board& cell);
Cells FindMatchesSquare(const Board& cell);

// All three together, each cell once.
Cells FindMatchesAround(const Board& cell);

// The pieces that one of that colour would line up with if it were swapped into `cell` from the side `exception`.
Cells GetPossibleMatch(const Board* cell, ColorType color, SQR_DIR exception);

bool IsPossibleCombin(const Board* a, const Board* b);

// Whether the player may swap the pieces of these neighbours, and the swap would be kept.
bool IsLegalSwap(Board& a, Board& b);

// The neighbours with which the cell's piece makes a line; failing those, the ones with which it makes a pair.
Cells GetCanSwitching(const Board& cell);

// True when no move is possible.
bool ShufflingCheck(const Cells& cells);

// The pieces of one possible move, or none.
Cells GetHintBoard(const Cells& cells);

} // namespace vessimor
