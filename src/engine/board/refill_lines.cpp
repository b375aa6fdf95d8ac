/*
 * Follows the flow of pieces from cell to cell, where Drop() gives the cell that feeds this one.
 * FindDropStarts() begins at cells with no open feeder, or just past a junction with many feeds,
 * and FindListDropBoards() walks downstream from there to the ends. FindDropHeads() needs no walk
 * and looks only at each cell's own feeders.
 */
#include "engine/board/refill_lines.h"

#include <bitset>

namespace vessimor {
namespace {

bool IsOpen(const Board* cell) {
    return cell != nullptr && !cell->IsPanelFixed();
}

bool ContinuesLine(const Board& from, const Board& next) {
    const bool sameWay = next.Drop_Dir() == from.Drop_Dir();
    return next.Drop() == &from && (!next.m_IsWarpOutBoard || sameWay) && (!from.m_IsWarpInBoard || !sameWay);
}

// `passed` holds the cells upstream, so that a line that runs into itself ends there.
Cells FindListDropBoards(Board& cell, std::bitset<kCellCount> passed) {
    // The set is passed by value, so each branch knows only its own path. Two branches may
    // therefore report the same end, which `add` in FindDropStarts() sorts out.
    passed.set(cell.Index());
    Cells ends;
    const auto follow = [&](Board& next) {
        if (!passed.test(next.Index())) {
            std::ranges::copy(FindListDropBoards(next, passed), std::back_inserter(ends));
        }
    };
    for (Board* next : {cell.Top(), cell.Bottom(), cell.Right(), cell.Left()}) {
        if (!IsOpen(next)) {
            continue;
        }
        if (next->HasManyFeeds()) {
            // A line stops short of a junction, so the cell before it is an end; the junction
            // itself is added separately by FindDropStarts().
            if (std::ranges::count(next->PossibleDrop_Dirs, cell.Drop_Dir()) > 0) {
                ends.emplace_back(cell);
            }
        } else if (ContinuesLine(cell, *next)) {
            if (next->m_IsWarpOutBoard) {
                ends.emplace_back(cell);
            }
            follow(*next);
        }
    }
    if (IsOpen(cell.m_WarpOutBoard.Get())) {
        follow(*cell.m_WarpOutBoard);
    }
    // A cell with nowhere further to go is the end itself: where A feeds B and B feeds C, the walk
    // from A returns C.
    return ends.empty() ? Cells{cell} : ends;
}

} // namespace

Cells FindDropStarts(const Cells& cells) {
    Cells starts;
    std::ranges::copy_if(cells, std::back_inserter(starts), [](const Ref<Board>& cell) { return cell->isListDrop; });
    // Marked cells replace the implied ones altogether; the two are never mixed.
    if (!starts.empty()) {
        return starts;
    }

    const auto add = [&](const Ref<Board>& cell) {
        if (std::ranges::find(starts, cell) == starts.end()) {
            starts.push_back(cell);
        }
    };
    for (const Ref<Board>& cell : cells) {
        if (cell->IsPanelFixed()) {
            continue;
        }
        if (cell->HasManyFeeds()) {
            add(cell);
        }
        if (!IsOpen(cell->Drop()) || cell->Drop()->HasManyFeeds()) {
            std::ranges::for_each(FindListDropBoards(*cell, {}), add);
        }
    }
    return starts;
}

Cells FindDropHeads(const Cells& cells) {
    Cells heads;
    std::ranges::copy_if(cells, std::back_inserter(heads), [](const Ref<Board>& cell) {
        return std::ranges::none_of(cell->Drops(),
                                    [](const Ref<Board>& feeder) { return feeder && !feeder->IsCreatorEmpty(); });
    });
    return heads;
}

} // namespace vessimor
