// A fish flees from every burst into the strongest free cage beside it, and is caught only when it is cornered.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class FishItem : public CreatureItem {
public:
    void Init(Board& board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    int GetDestoryScore(bool combo) const override { return ComboScore(combo); }
    void MissionApply() override;

private:
    void Run();
    // Null when there is nowhere to go.
    Board* ChooseRefuge() const;
    void FleeTo(Board& refuge);
};

} // namespace vessimor
