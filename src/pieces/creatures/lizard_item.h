// The lizard that must be walked along its road, and the footprints that each buy it one step.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class LizardItem : public CreatureItem {
public:
    // The last of those on the board; null when there is none.
    static Item* Lizard();

    void Init(Board& board, ColorType color, int val, bool copy) override;
    void Take(Action Complete) override;
    void MissionApply() override { ReportGoal(MissionType::Lizard, MissionKind::Lizard); }

    // Only left and right turn it.
    void TurnChar(SQR_DIR dir);
    void Animation_Move(SQR_DIR dir, float seconds);

private:
    Routine Co_Walk(float seconds);
};

class FootItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
    int GetDestoryScore(bool combo) const override { return ComboScore(combo); }

    // The steps that the lizards have in hand.
    static inline PerRun<int> BrustCount;
};

} // namespace vessimor
