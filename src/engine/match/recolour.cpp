/*
 * Recolours pieces in repeated passes, since a change that mends one cell can spoil another.
 * RemoveOpeningMatches ends at the first pass that changes nothing, and Reshuffle at the first
 * that leaves no match and at least one move.
 */
#include "engine/match/recolour.h"

#include "engine/board/match_search.h"

namespace vessimor {
namespace {

// With few colours there may be no answer, so every search is bounded.
constexpr int kMostPasses = 999;
constexpr int kMostTriesPerCell = 16;

bool KeepFromRing(const Board& cell) {
    const Panel* ring = cell.GetPanel(PanelType::Ring);
    if (ring == nullptr) {
        return false;
    }
    bool changed = false;
    for (const Ref<Board>& feeder : cell.Drops()) {
        // A ring keeps its colour in Defence, as the number of a ColorType.
        if (feeder && feeder->m_Item && feeder->m_Item->m_Color == static_cast<ColorType>(ring->Defence)) {
            feeder->m_Item->SetColorRandomOther();
            changed = true;
        }
    }
    return changed;
}

bool MatchsCheckAndChange(const Cells& cells, const Stage& stage) {
    bool changed = false;
    for (const Ref<Board>& cell : cells) {
        // Only cells the stage left to chance are changed here; a match drawn with fixed colours
        // stays.
        if (stage.colors[cell->Index()] == ColorType::Rnd && !FindMatchesAround(*cell).empty()) {
            cell->m_Item->SetColorRandomOther();
            changed = true;
        }
        // The call stands on the left of || so that it runs even when `changed` is already true.
        changed = KeepFromRing(*cell) || changed;
    }
    return changed;
}

bool RecolourWithoutMatch(const Board& cell) {
    for (int tries = 0; tries < kMostTriesPerCell; ++tries) {
        cell.m_Item->SetColorRandomOther();
        if (FindMatchesAround(cell).empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

void RemoveOpeningMatches(const Cells& cells, const Stage& stage) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (!MatchsCheckAndChange(cells, stage)) {
            return;
        }
    }
}

bool Reshuffle(const Cells& cells) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool isClean = true;
        for (const Ref<Board>& cell : cells) {
            // With isClean last, the remaining cells are still recoloured after one has failed.
            isClean = (!cell->Holds(ItemType::Normal) || RecolourWithoutMatch(*cell)) && isClean;
        }
        if (isClean && !ShufflingCheck(cells)) {
            return true;
        }
    }
    return false;
}

} // namespace vessimor
