// The bomb, and the two small pieces that bonus time makes of the moves left over.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class BombItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

class BonusBombItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
};

class BonusCrossItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
};

} // namespace vessimor
