// The plain coloured jewel.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class NormalItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    int GetDestoryScore(bool combo) const override { return ComboScore(combo); }
    void MissionApply() override;
};

} // namespace vessimor
