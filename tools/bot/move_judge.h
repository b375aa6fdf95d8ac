// How the greedy bot weighs a move: by the cells that it will hit, and the special pieces that it leaves.
#pragma once

#include "bot/bot.h"

#include <bitset>
#include <map>

namespace vessimor {

// Exchanges the pieces of a move for as long as it lives.
class TrialSwap {
public:
    explicit TrialSwap(const Move& move) : m_Move(move) { Exchange(); }
    ~TrialSwap() { Exchange(); }
    TrialSwap(const TrialSwap&) = delete;
    TrialSwap& operator=(const TrialSwap&) = delete;

private:
    void Exchange() const { std::swap(m_Move.from->m_Item, m_Move.to->m_Item); }

    Move m_Move;
};

// Good for the board as it stands when the judge is made.
class MoveJudge {
public:
    MoveJudge();

    float Worth(const Move& move) const;

private:
    // What a move sets off, leaving out the cascades that nobody can foresee.
    struct Outcome {
        std::bitset<kCellCount> hit;
        float extra = 0;
        bool spreadsJam = false;
    };

    void WeighGoal(MissionKind kind);
    void WeighFoodLines();
    float WorthOfHit(const Board& cell) const;
    float WorthOf(const Outcome& outcome) const;

    void AddMatch(Outcome& outcome, Board& cell) const;
    void AddPair(Outcome& outcome, const Move& move) const;
    void AddHit(Outcome& outcome, Board& cell) const;
    void AddBlast(Outcome& outcome, Board& centre, ItemType type) const;

    PerCell<float> m_CellWorth{};              // of a hit, whatever piece is there
    std::map<const Item*, float> m_PieceWorth; // of its burst, wherever it is swapped to
    std::map<ItemType, float> m_MakingWorth;   // of leaving a special piece, for the goals that ask for one
    bool m_WantsJam = false;
};

} // namespace vessimor
