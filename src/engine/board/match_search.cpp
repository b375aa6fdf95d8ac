/*
 * Steps from a cell in one direction while JoinsRun() holds, and builds the line, square, swap and
 * hint searches on that walk. The walk never looks at the piece it starts from, so a caller can
 * ask about a colour that is not there yet, which is how GetPossibleMatch() tries a swap without
 * moving anything. IsLegalSwap() does exchange the two pieces, but only for the length of its
 * test.
 */
#include "engine/board/match_search.h"

namespace vessimor {
namespace {

// Besides the piece that the search began at.
constexpr std::size_t kLeastRun = 2;
constexpr std::array kHintOrder = {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};

// The run to one side and then to the other, if it is long enough.
Cells RunAlong(const Board& cell, ColorType color, SQR_DIR first, SQR_DIR exception = SQR_DIR::NONE) {
    Cells run;
    for (const SQR_DIR dir : {first, Opposite(first)}) {
        if (dir != exception) {
            FindMatches_Dir_Recursive(cell, color, run, dir);
        }
    }
    // Both sides count together: one piece on the left and one on the right make 2 and are kept,
    // while a lone one is dropped.
    if (run.size() < kLeastRun) {
        run.clear();
    }
    return run;
}

void Merge(Cells& into, const Cells& cells) {
    for (const Ref<Board>& cell : cells) {
        if (std::ranges::find(into, cell) == into.end()) {
            into.push_back(cell);
        }
    }
}

// Tests only the line that this cell's own piece would make in the neighbouring cell. The side it
// comes from is left out, because after the swap this cell would hold the other piece.
Cells LineMadeBySwapping(const Board& cell, SQR_DIR dir) {
    return cell.IsNowItemSwitch() && cell.IsNowItemMatch()
               ? GetPossibleMatch(cell.Neighbour(dir), cell.m_Item->m_Color, Opposite(dir))
               : Cells{};
}

} // namespace

// A null cell gives false, so the walks can test a neighbour before they step on from it.
bool JoinsRun(const Board* cell, ColorType color) {
    return cell != nullptr && cell->m_Item && cell->m_Item->m_Color == color && cell->IsItemSettled() &&
           cell->IsNowItemMatch();
}

void FindMatches_Dir_Recursive(const Board& cell, ColorType color, Cells& run, SQR_DIR dir) {
    for (Board* next = cell.Neighbour(dir); JoinsRun(next, color); next = next->Neighbour(dir)) {
        run.emplace_back(next);
    }
}

int FindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam, int count) {
    Cells run;
    return FindMatches_Dir_Recursive(cell, color, dir, isJam, run, count);
}

int FindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam, Cells& boards, int count) {
    // Marks where the new run begins, so that cells already in `boards` affect neither the jam
    // flag nor the count. With 2 cells there before, a run of 3 and a `count` of 1, the result is
    // 4.
    const auto before = std::ssize(boards);
    FindMatches_Dir_Recursive(cell, color, boards, dir);
    isJam = isJam || std::any_of(boards.begin() + before, boards.end(), std::mem_fn(&Board::IsJamBoard));
    return count + static_cast<int>(std::ssize(boards) - before);
}

// The cell must hold a piece, as its colour is read unchecked here and in the two searches below.
Cells FindMatchesHorizontal(const Board& cell) {
    return RunAlong(cell, cell.m_Item->m_Color, SQR_DIR::LEFT);
}

Cells FindMatchesVertical(const Board& cell) {
    return RunAlong(cell, cell.m_Item->m_Color, SQR_DIR::TOP);
}

Cells FindMatchesSquare(const Board& cell) {
    const ColorType color = cell.m_Item->m_Color;
    for (Board* upOrDown : {cell.Top(), cell.Bottom()}) {
        for (const SQR_DIR side : {SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
            // The cell above or below is tested first, since the diagonal one is reached through
            // it and it may be null. The first complete square is returned, even if there are
            // more.
            if (JoinsRun(upOrDown, color) && JoinsRun(cell.Neighbour(side), color) &&
                JoinsRun(upOrDown->Neighbour(side), color)) {
                return {upOrDown, cell.Neighbour(side), upOrDown->Neighbour(side)};
            }
        }
    }
    return {};
}

Cells FindMatchesAround(const Board& cell) {
    if (!cell.IsItemMatch()) {
        return {};
    }
    Cells found = FindMatchesHorizontal(cell);
    Merge(found, FindMatchesVertical(cell));
    Merge(found, FindMatchesSquare(cell));
    return found;
}

Cells GetPossibleMatch(const Board* cell, ColorType color, SQR_DIR exception) {
    if (cell == nullptr || !cell->IsNowItemSwitch()) {
        return {};
    }
    // With LEFT as the exception, a line across needs two pieces on the right, while a vertical
    // one may still use both sides.
    Cells found = RunAlong(*cell, color, SQR_DIR::LEFT, exception);
    Merge(found, RunAlong(*cell, color, SQR_DIR::TOP, exception));
    return found;
}

bool IsPossibleCombin(const Board* a, const Board* b) {
    // Asked both ways round, as either piece may be the one that accepts the other.
    return a != nullptr && b != nullptr && a->IsNowItemSwitch() && b->IsNowItemSwitch() &&
           (a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType));
}

bool IsLegalSwap(Board& a, Board& b) {
    if (!a.IsNowItemSwitch() || !b.IsNowItemSwitch()) {
        return false;
    }
    // FindMatchesAround() reads the pieces from the cells, so they have to change places for the
    // test. They must be swapped back before anything returns, or the board would keep the trial
    // move.
    std::swap(a.m_Item, b.m_Item);
    const bool matches = !FindMatchesAround(a).empty() || !FindMatchesAround(b).empty();
    std::swap(a.m_Item, b.m_Item);
    return matches || IsPossibleCombin(&a, &b);
}

Cells GetCanSwitching(const Board& cell) {
    Cells lines;
    Cells pairs;
    for (const SQR_DIR dir : kSides) {
        if (!LineMadeBySwapping(cell, dir).empty()) {
            lines.emplace_back(cell.Neighbour(dir));
        } else if (IsPossibleCombin(&cell, cell.Neighbour(dir))) {
            pairs.emplace_back(cell.Neighbour(dir));
        }
    }
    // Pairs count only when no direction makes a line.
    return lines.empty() ? pairs : lines;
}

bool ShufflingCheck(const Cells& cells) {
    // Each cell answers only for its own piece moving out; the piece that would come in is covered
    // when its own cell is tested.
    return std::ranges::all_of(cells, [](const Ref<Board>& cell) { return GetCanSwitching(*cell).empty(); });
}

Cells GetHintBoard(const Cells& cells) {
    const Cells lastFirst(cells.rbegin(), cells.rend());
    for (const Ref<Board>& cell : lastFirst) {
        for (const SQR_DIR dir : kHintOrder) {
            // This pass goes over all the cells before any pair is considered, so a line anywhere
            // is preferred to a pair. The moving piece's cell is added because the search leaves
            // it out.
            if (Cells line = LineMadeBySwapping(*cell, dir); !line.empty()) {
                line.push_back(cell);
                return line;
            }
        }
    }
    for (const Ref<Board>& cell : lastFirst) {
        // No line was found above, so what comes back here can only be pairs.
        if (const Cells partners = GetCanSwitching(*cell); !partners.empty()) {
            return {cell, partners.front()};
        }
    }
    return {};
}

} // namespace vessimor
