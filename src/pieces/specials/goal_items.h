// The colourless pieces that only wait to be collected, by a burst beside them or by a blast.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class DonutItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Donut); }
};

// It also stops a ray.
class SpiralItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Spiral); }
};

} // namespace vessimor
