// What the tests of pieces add to a drawn board: whole turns, goals, and pictures the size of a drawing.
#pragma once

#include "bot/routes.h"
#include "engine/board_fixture.h"
#include "engine/goals/mission_manager.h"
#include "pieces/abilities/ability_manager.h"

namespace vessimor {

// Adds a goal of that kind, which the stage may recount from its board.
void AddGoal(Stage& stage, MissionKind kind, int count);

class PieceTest : public BoardTest {
protected:
    // Without gravity, so that the picture afterwards shows exactly what was hit.
    void StartStill(const Stage& stage);
    void StartStill(std::string_view drawing) { StartStill(DrawStage(drawing)); }

    // Runs the steps until the turn is decided. A board that has no move is not shuffled.
    void FinishTurn();
    void Hammer(int x, int y);
    // A move is made somewhere that touches nothing.
    void PassMove();

    void ExpectBoard(std::string_view drawing) const;
    static int Left(MissionKind kind) { return MissionManager::Instance().GetMissionLeftCnt(kind); }
    int CellsHolding(ItemType type) const { return static_cast<int>(Match().GetItemBoards(type).size()); }
};

} // namespace vessimor
