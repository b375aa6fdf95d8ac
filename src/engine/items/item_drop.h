// The speed of a piece's fall. It carries over from cell to cell, so a long fall is one accelerating motion.
#pragma once

#include "core/enums.h"
#include "platform/geometry.h"
#include "scene/ref.h"
#include "scene/scheduling/routine.h"

namespace vessimor {

class Board;
class Item;

// One leg of a fall.
struct Fall {
    Vec3 to{0};        // in the field's space
    Ref<Board> cell{}; // none for a piece that is leaving the board
    DROP_DIR feed = DROP_DIR::U;
    bool created = false;
    bool sideways = false;
    Action onComplete{};
};

class ItemDrop {
public:
    void Init();
    Routine Co_ItemDrop(Ref<Item> item, Fall fall);

    // Sideways falls in a row.
    int consecutively = 0;

private:
    // In world units a second.
    static constexpr float C_StartSpeed = 8.8F;
    static constexpr float E_StartSpeed = 0.5F;

    void Init_Side();
    float Accelerate();
    void EndLeg(Item& item, const Fall& fall);

    float C_Speed = C_StartSpeed; // of a new piece
    float E_Speed = E_StartSpeed; // of one that was on the board
    float Accel = 0;
    bool CreateDrop = false;
    bool FirstBoardDrop = true;
};

} // namespace vessimor
