// Finds the moves, colours, goal sizes and star scores at which a design is as hard as it is meant to be.
#pragma once

#include "stages/design.h"
#include "stages/tuning.h"

#include <functional>

namespace vessimor {

struct Attempt {
    bool won = false;
    int movesUsed = 0;
    int score = 0;
};

using Seeds = std::vector<std::uint64_t>;

// Plays a stage once for each seed, which must give the same game whatever the move limit.
using Player = std::function<std::vector<Attempt>(const Stage& stage, const Seeds& seeds)>;

struct TuningResult {
    Tuning tuning;
    double winRate = 0; // on the seeds used for tuning
};

// The share of its attempts that the greedy bot should win.
double TargetWinRate(Difficulty difficulty);

TuningResult Tune(const Design& design, int runs, const Player& play);

} // namespace vessimor
