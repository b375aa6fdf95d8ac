// Where a butterfly is of most use.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

// One of the best cells that are neither bursting nor reserved, or null. `isJam` says that it carries jam.
Board* GetFlyTargetBoard(bool isJam);

// The cells where a hit serves a goal of that kind. A cell may be listed more than once.
Cells GetMissionTargetBoards(MissionKind kind);

} // namespace vessimor
