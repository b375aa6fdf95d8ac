/*
 * Swaps the pieces of two cells in the cells' own records first and leaves the pictures behind, so
 * that a rule can move them across at its own pace before it settles both cells.
 */
#include "pieces/piece_motion.h"

#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {

Vec3 SeatOf(const Board& cell) {
    return cell.GetNode().LocalPosition();
}

void ExchangePieces(Board& a, Board& b) {
    std::swap(a.m_Item, b.m_Item);
    for (Board* cell : {&a, &b}) {
        if (cell->m_Item) {
            cell->m_Item->m_Board = cell;
        }
    }
}

void SettlePiece(Board& cell) {
    cell.m_MatchingCheck = true;
    if (cell.m_Item) {
        Node& node = cell.m_Item->GetNode();
        // A tween still running would pull the piece off its seat again.
        KillTweens(node);
        node.SetLocalPosition(SeatOf(cell));
        node.SetScale(1);
        node.SetRotation(0);
        node.SetAlpha(1);
    }
}

void Lift(Node& node, float distance) {
    node.SetLocalPosition(Nearer(node.LocalPosition(), distance));
}

void RunRule(Routine rule) {
    AbilityManager::Instance().Run(std::move(rule));
}

} // namespace vessimor
