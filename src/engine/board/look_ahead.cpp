/*
 * Works out a fall on a second grid, m_Items, which starts as a copy of the board's piece
 * references. VirtualMyGravityDropItemRow() walks a line against the flow and has
 * VirtualDropItem() move references into the gaps; the match walk then reads colours from the
 * result. Moves add up until the next reset.
 */
#include "engine/board/look_ahead.h"

#include "engine/match/match_manager.h"

namespace vessimor {
namespace {

bool HasFoodExit(const Board& cell) {
    return cell.GetSpecialPanel(PanelType::FoodArrive) != nullptr;
}

} // namespace

void LookAhead::VirtualItemReset() {
    for (const Ref<Item>& item : std::exchange(VirtualCreateItems, {})) {
        item->Destroy();
    }
    // Copied in list order but looked up by Index(), so the list must hold the cells in index
    // order.
    std::ranges::transform(MatchManager::Instance().m_ListBoard, m_Items.begin(), &Board::m_Item);
}

Item& LookAhead::VirtualCreateItem(Board& cell, ItemType type, ColorType color) {
    Item& item = *VirtualCreateItems.emplace_back(cell.CreateItem(type, color));
    item.SetVisible(false);
    return item;
}

// Both walks are bounded, because feeds and warps may lead round in a circle.
void LookAhead::VirtualMyGravityDropItemRow(Board& end) {
    // The end is filled first, so each piece taken leaves a gap that the walk meets later. With
    // the end empty and P and then Q upstream, P goes to the end, Q takes P's place, and Q's cell
    // is left empty.
    Board* cell = &end;
    for (int steps = 0; steps < kCellCount && cell != nullptr; ++steps, cell = cell->RealDrop()) {
        const bool isEmpty = !VirtualItem(*cell) && cell->IsPanelItemExist();
        if (cell->IsPanelFixed() || !cell->m_DefaultPanel || (cell->HasManyFeeds() && !isEmpty)) {
            return;
        }
        if (isEmpty) {
            cell->ChangeDropDir();
            VirtualDropItem(*cell);
        }
    }
}

void LookAhead::VirtualDropItem(const Board& cell) {
    if (cell.m_WarpInBoard && cell.m_WarpInBoard->IsNowItemDrop()) {
        return;
    }
    bool passesFoodExit = false;
    const Board* source = cell.RealDrop();
    for (int steps = 0; steps < kCellCount && source != nullptr && !source->isCreator();
         ++steps, source = source->RealDrop()) {
        passesFoodExit = passesFoodExit || (HasFoodExit(*source) && !HasFoodExit(cell));
        // A cell with no piece, or with one that cannot drop now, is passed over, and the search
        // goes on upstream.
        Ref<Item>& item = VirtualItem(*source);
        // Food that meets an exit on its way never gets this far.
        if (item && source->IsNowItemDrop() && !(passesFoodExit && IsFood(item->m_ItemType))) {
            VirtualItem(cell) = std::exchange(item, nullptr);
            return;
        }
    }
}

int LookAhead::VirtualFindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam,
                                                Cells& boards, int count) const {
    // `count` rises only after a cell has passed, so a start of 1 and two fitting cells give 3.
    for (Board* next = cell.Neighbour(dir); next != nullptr; next = next->Neighbour(dir), ++count) {
        const Ref<Item>& item = m_Items.at(next->Index());
        if (!item || item->m_Color != color || !item->Kind().Match || !next->IsPanelItemMatch()) {
            break;
        }
        boards.emplace_back(next);
        isJam = isJam || next->IsJamBoard();
    }
    return count;
}

} // namespace vessimor
