// A piece that pairs with nearly any other. Set off, it turns three plain pieces into bombs and bursts them.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class GhostItem : public CreatureItem {
public:
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;

    // Looms over the board, and shakes itself until the owls leave.
    void Animation_atk();
    void Vanish(float seconds);
};

} // namespace vessimor
