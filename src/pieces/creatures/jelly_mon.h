// The jelly monster eats the other pieces of its matches. Once it is full the player taps it and then a piece, and it
// comes down there with a blast.
#pragma once

#include "pieces/creatures/creature_item.h"

namespace vessimor {

class JellyMon : public CreatureItem {
public:
    static constexpr int MaxEatCnt = 11;
    // From its centre to its mouth.
    static constexpr Vec3 EatPosition{0, -0.1F, 0};

    // Sends the selected monster to that cell, unless a creature that cannot give way stands there.
    static void JellyMonDrop(Board& bd);
    static bool MayLandOn(const Board& cell);
    static void ClearSelection() { m_BrustJellyMon = nullptr; }

    void Init(Board& board, ColorType color, int val, bool copy) override;
    void OnMouseUp() override;

    bool IsFull() const { return m_EatCnt >= MaxEatCnt; }
    int EatenCount() const { return m_EatCnt; }
    void EatCount() { ++m_EatCnt; }
    void Animation_Eat();
    void CopyJellyMon(int eatcnt);

private:
    static void Select(JellyMon* monster);
    static Routine Co_Fly(Ref<JellyMon> monster, Ref<Board> target);

    void BuildLook() override;
    void FullCheck();

    static inline PerRun<Ref<JellyMon>> m_BrustJellyMon;

    Ref<Node> TouchEffect; // asks for a tap while it is full
    CallHandle m_Swallow;
    int m_EatCnt = 0;
};

} // namespace vessimor
