// A piece that takes another colour after every move, and counts for no goal.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class ChameleonItem : public CreatureItem {
public:
    static Routine ChameleonAbility(Ref<Board> cell);

    void Brust(Action Complete, ItemType type) override;
};

} // namespace vessimor
