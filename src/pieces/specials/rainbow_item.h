// The piece that five in a line make. It strikes every piece of one colour.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class Rotate;

class RainbowItem : public Item {
public:
    // Any special piece, and any piece with a colour.
    static bool IsPartner(ItemType type);

    void Init(Board& board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override { return IsPartner(combinetype); }
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;

    // While it works it spins fast and crackles.
    void SetCharged(bool charged);

private:
    void BuildLook() override;

    Ref<Rotate> m_Spin;
    Ref<Node> m_Glow;
    Ref<Node> m_Lightning;
};

} // namespace vessimor
