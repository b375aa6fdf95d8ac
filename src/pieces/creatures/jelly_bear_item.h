// A coloured piece that climbs against the fall, one cell a move. It counts only if it is burst before it gets away.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class JellyBearItem : public CreatureItem {
public:
    // The bear of `board` changes places with the piece of `top`.
    static Routine JellyBearJump(Ref<Board> board, Ref<Board> top);
    // A new bear takes the place of the cell's piece.
    static Routine JellyBearSpawn(Ref<Board> board);

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::Bear, MissionKind::Bear); }
};

} // namespace vessimor
