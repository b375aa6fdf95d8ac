// A player for tools and tests. It sees the board as a person does, and never the pieces to come.
#pragma once

#include "core/named_enum.h"
#include "engine/board/board.h"
#include "platform/random.h"

#include <optional>

namespace vessimor {

class BareMatch;

// Greedy serves the goals, and makes and pairs special pieces. Random takes any legal move.
NAMED_ENUM(Policy, greedy, random);

// The piece of one cell, dragged onto its neighbour; or a full jelly monster, dropped anywhere.
struct Move {
    void Make() const;

    Ref<Board> from;
    Ref<Board> to;
    bool isDrop = false;
};

class Bot {
public:
    // It draws from a stream of its own, so that its musing does not change the game.
    Bot(Policy policy, std::uint64_t seed) : m_Policy(policy), m_Random(~seed) {}

    // On the current match, which must be waiting for one.
    std::optional<Move> ChooseMove();

private:
    Policy m_Policy;
    Random m_Random;
};

struct RunResult {
    bool won = false;
    bool stuck = false; // also a stage that is refused
    int faults = 0;
    int score = 0;
    int movesLeft = 0;
    double gameSeconds = 0;
};

RunResult ResultOf(BareMatch& game, bool stuck, int faultsBefore);

// Plays a stage to its end in a run of its own, without boosters or continues. No other run may be in progress.
RunResult PlayStage(const Stage& stage, int number, Policy policy, std::uint64_t seed, bool drawn = false);

} // namespace vessimor
