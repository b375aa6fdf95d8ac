// Works out, from the cells' feed directions, where the lines along which pieces flow begin and end.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// The downstream ends, from which the refill works its way up: those the stage marks, or else those it implies.
Cells FindDropStarts(const Cells& cells);

// The cells that nothing on the board feeds.
Cells FindDropHeads(const Cells& cells);

} // namespace vessimor
