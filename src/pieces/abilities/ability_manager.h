// Plays every blast larger than one cell as a timed sequence of hits. It never counts score or goals: the cells do.
// The sources are split into the frame with its rays, single blasts, butterflies, pairs, paid items and creatures.
#pragma once

#include "engine/board/board.h"
#include "engine/published.h"

namespace vessimor {

class AbilityManager : public Published<AbilityManager> {
public:
    // The turn does not go on while anything started here is running.
    void Run(Routine ability);
    bool IsBusy() const;
    void StopAllAbility();

    void Ability_LineX(Board& cell, ColorType color);
    void Ability_LineY(Board& cell, ColorType color);
    void Ability_Cross(Board& cell, ColorType color);
    // Whichever of those three belongs to that kind of piece.
    void Ability_LinePiece(Board& cell, ColorType color, ItemType type);
    // `piece` winds up, in the manner of a butterfly if it is one. `complete` comes just before the blast.
    void Ability_Bomb(Board& cell, Item& piece, Action complete);
    void Ability_Rainbow(Board& cell, Action complete);
    void Ability_BonusCross(Board& cell);
    void Ability_BonusBomb(Board& cell, Action complete);
    // Clears the whole board, starting from the two pieces in Item::Swap_A and Item::Swap_B.
    void Ability_Cheat();

    // `carried` is the special piece whose blast it sets off where it lands, or None.
    void Ability_Butterfly(Board& origin, ColorType color, ItemType carried);

    // The pairs. Each takes its two cells from Item::Swap_A and Item::Swap_B at once.
    void Ability_ButterflyButterfly();
    void Ability_CarryingButterfly(ItemType carried);
    void Ability_LineLine();
    void Ability_CrossLine();
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Action complete);
    void Ability_RainbowNormal(Board& cell, Action complete);
    // Turns the partner's colour into pieces of the partner's kind, and sets them all off.
    void Ability_RainbowChange(Board& cell);
    void Ability_RainbowRainbow(Action complete);

    // The paid items. The thunder needs a piece with a colour; the other two take any cell.
    void Hammer(Board& cell);
    void CrossBomb(Board& cell);
    void ColorThunder(Board& cell);

    // `complete` removes the cake, just before the first ring.
    void Ability_CakePanel(Board& anchor, Action complete);
    // `complete` comes when the cell is free for the monster.
    void Ability_JellyMon(Board& cell, int range, Action complete);
    void Ability_Ghost(Board& cell, Action complete, bool iscombine);
    static Routine GhostBomb(Ref<Board> cell, int range);

    // What the blasts are made of.
    void Shot_Dir(Board* start, SQR_DIR dir, bool jam, ItemType type);
    void BigShot_Dir(Board* start, SQR_DIR dir, bool jam);
    // Jolts every piece for a few frames, by up to `power` world units.
    void Shake(float power);
    static void HitArea(const Cells& cells, bool jam, ItemType type = ItemType::None);
    static void ShakeRing(const Board& centre, int range);
    // Hits the rings around a cell from the inside out, waiting after each.
    static Routine Co_HitRings(Ref<Board> centre, int range, float secondsEach, ItemType type = ItemType::None);
    // Sends a spark from `source` to each piece of the colour, one after the other, and shrinks it away when the last
    // has arrived. `onStrike` may be empty.
    static Routine Co_StrikeColor(Ref<Board> origin, Ref<Item> source, ColorType color, Action onStrike);

private:
    // The cell of the piece that was dragged, and the cell it was dragged onto.
    struct Pair {
        static Pair Swapped();

        Board& Other(const Board& cell) const { return a == &cell ? *b : *a; }
        void Consume() const;

        Ref<Board> a;
        Ref<Board> b;
    };

    struct BigBlast;

    void Sweep(Board& cell, SQR_DIR along, SQR_DIR across, ItemType type);
    Routine Co_Ray(Ref<Board> start, SQR_DIR dir, bool jam, ItemType type, bool big);
    Routine Co_Shake(float power);

    Routine Co_Ability_Bomb(Ref<Board> cell, Ref<Item> piece, Action complete);
    Routine Co_Ability_RainBowColorBrust(Ref<Board> cell, ColorType color, Action complete);
    Routine Co_Ability_BonusBomb(Ref<Board> cell, Action complete);
    Routine Co_Ability_Cheat(Pair pair);

    Routine Co_Ability_Butterfly(Ref<Board> origin, Ref<Board> target, ColorType color, ItemType carried);

    Routine Co_BigBlast(Pair pair, const BigBlast* blast, ColorType color, Action complete);
    Routine Co_Ability_BombBomb(Pair pair, Action complete);
    Routine Co_Ability_RainBowChangeItem(ItemType type, ColorType color, bool jam);
    Routine Co_Ability_RainbowRainbow(Pair pair, Action complete);

    Routine Co_ColorThunder(Ref<Board> cell, ColorType color);
    static Routine Co_Ability_CakePanel(Ref<Board> anchor, Action complete);
    Routine Co_Ability_JellyMon(Ref<Board> cell, int range, Action complete);
    static Routine Co_Ability_Ghost(Ref<Board> cell, Ref<Board> partner, Action complete);

    std::vector<RoutineHandle> m_Running;
};

} // namespace vessimor
