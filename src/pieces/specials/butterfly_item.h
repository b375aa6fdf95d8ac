// The piece that a square makes. It flies off to wherever it helps most.
#pragma once

#include "engine/items/item.h"

#include <array>

namespace vessimor {

class ButterFlyItem : public Item {
public:
    void Init(Board& board, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Action Complete) override;

    // Beats its wings fast.
    void Animation_Fly();

private:
    void BuildLook() override;
    void Flap(float folded, float seconds);

    std::array<Ref<SpriteRenderer>, 2> m_Wings;
};

} // namespace vessimor
