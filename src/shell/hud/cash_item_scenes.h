// The short scenes in which a paid item comes down on a cell.
#pragma once

#include "scene/node.h"

namespace vessimor {

enum class CashItem { None = -1, Hammer, Bomb, Lightning };

inline constexpr int kCashItemCount = 3;

const char* CashItemSprite(CashItem item);

struct CashItemTarget {
    Vec3 onBoard{0};
    Vec2 onCanvas{0};
};

// Plays under `parent`, calls `ability` at the moment of the hit, and ends when the item is gone.
Routine Co_CashItemScene(CashItem item, Ref<Node> parent, CashItemTarget target, Action ability);

} // namespace vessimor
