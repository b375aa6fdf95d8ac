// A coloured box that opens, when it bursts, into something drawn from the stage's row of MysteryData.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class MysteryItem : public Item {
public:
    // The box stays in view this long after its burst.
    static constexpr float kOpenSeconds = 0.15F;

    // Replaces the box that the cell holds.
    static void MysteryChange(Board& cell);

    void Brust(Action Complete, ItemType type) override;
};

} // namespace vessimor
