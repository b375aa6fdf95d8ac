// The striped pieces, which sweep their row, their column or their two diagonals.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class LineItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

// The three differ only in what their type says.
using LineXItem = LineItem;
using LineYItem = LineItem;
using LineCItem = LineItem;

} // namespace vessimor
