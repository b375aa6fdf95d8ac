// Predicts which piece each cell would get from the board as it stands, without moving any.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

class LookAhead {
public:
    LookAhead() { VirtualItemReset(); }

    // Every cell is predicted to keep its piece, and the pieces made for the prediction go back to the pool.
    void VirtualItemReset();
    // A piece that only the prediction uses, until the next reset.
    Item& VirtualCreateItem(Board& cell, ItemType type, ColorType color);
    Ref<Item>& VirtualItem(const Board& cell) { return m_Items.at(cell.Index()); }

    // Fills the empty cells of the line that ends at this one.
    void VirtualMyGravityDropItemRow(Board& end);
    // Gives the cell the piece that would fall into it, if there is one on the board.
    void VirtualDropItem(const Board& cell);

    // The walk of FindMatches_Dir_Recursive(), by the predicted colours.
    int VirtualFindMatches_Dir_Recursive(const Board& cell, ColorType color, SQR_DIR dir, bool& isJam, Cells& boards,
                                         int count) const;

private:
    PerCell<Ref<Item>> m_Items;
    std::vector<Ref<Item>> VirtualCreateItems;
};

} // namespace vessimor
