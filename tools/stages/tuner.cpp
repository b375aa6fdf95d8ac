#include "stages/tuner.h"

#include "stages/stage_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vessimor {
namespace {

// Far from the seeds that anyone types, so that autoplay measures games that were not tuned for.
constexpr std::uint64_t kFirstSeed = 7'000'000'000;

constexpr int kRoughRuns = 24;
constexpr int kRoughRounds = 5;
constexpr int kRoughLimit = 46;
constexpr int kNever = 60; // stands for the moves of an attempt that was lost

// How long a stage should be. A rough estimate within the bounds leaves room for the exact one on both sides.
struct Length {
    int fewest;
    double ideal;
    int most;
    int gift; // moves beyond what the bot needs
};

constexpr Length kUsualLength{17, 25, 36, 0};
// The first stages are short, and a beginner plays less well than the bot.
constexpr Length kGentleLength{8, 14, 25, 5};
constexpr int kSpareMoves = 8;

constexpr int kFewestColors = 4;
constexpr int kLeastPercent = 50;
constexpr int kMostPercent = 300;

constexpr std::size_t kScoredWins = 60;
constexpr double kTwoStarShare = 0.3; // of the wins that stay below the score
constexpr double kThreeStarShare = 0.75;
constexpr int kStarUnit = 100;

// The moves that each seed took to win.
using Needs = std::vector<int>;

double WinRate(const Needs& needs, int moves) {
    return static_cast<double>(std::ranges::count_if(needs, [=](int need) { return need <= moves; })) /
           static_cast<double>(needs.size());
}

int Quantile(std::vector<int> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size()))));
}

class Tuner {
public:
    Tuner(const Design& design, const Player& play)
        : m_Design(design), m_Play(play), m_Target(TargetWinRate(design.difficulty)),
          m_Length(design.difficulty == Difficulty::gentle ? kGentleLength : kUsualLength) {}

    TuningResult Run(int runs) const {
        Tuning tuning = Shape();
        Needs needs = Measure(tuning, runs, std::clamp(tuning.moves + kSpareMoves, kFewestMoves, kMostMoves));
        if (WinRate(needs, kMostMoves) < m_Target && tuning.moves + kSpareMoves < kMostMoves) {
            needs = Measure(tuning, runs, kMostMoves);
        }
        tuning.moves = NearestMoves(needs);
        SetStars(tuning, needs);
        tuning.fingerprint = m_Design.fingerprint;
        return {tuning, WinRate(needs, tuning.moves)};
    }

private:
    Needs Measure(Tuning tuning, int runs, int limit) const {
        tuning.moves = limit;
        const Stage stage = BuildStage(m_Design, tuning);
        Seeds seeds(runs);
        std::iota(seeds.begin(), seeds.end(), kFirstSeed);
        Needs needs;
        for (const Attempt& attempt : m_Play(stage, seeds)) {
            needs.push_back(attempt.won ? attempt.movesUsed : kNever);
        }
        return needs;
    }

    // Changes the layers, the goals and the colours until the wanted win rate falls on a fair number of moves.
    Tuning Shape() const {
        const auto miss = [this](const Tuning& tuning) { return std::abs(std::log(tuning.moves / m_Length.ideal)); };
        std::vector<Tuning> tried;
        for (std::optional<Tuning> next = Tuning{}; next && tried.size() < kRoughRounds; next = Improve(tried.back())) {
            next->moves = std::max(1, Quantile(Measure(*next, kRoughRuns, kRoughLimit), m_Target));
            tried.push_back(*next);
            const auto twins = std::ranges::count_if(tried, [&](const Tuning& other) {
                return other.extraColors == next->extraColors && other.extraLayers == next->extraLayers &&
                       other.goalPercent == next->goalPercent;
            });
            if (twins > 1) {
                break;
            }
        }
        return *std::ranges::min_element(tried, {}, miss);
    }

    std::optional<Tuning> Improve(Tuning tuning) const {
        const bool tooEasy = tuning.moves < m_Length.fewest;
        if (!tooEasy && tuning.moves <= m_Length.most) {
            return std::nullopt;
        }
        if (tooEasy && CanThicken(tuning)) {
            ++tuning.extraLayers;
            return tuning;
        }
        const auto counted =
            std::ranges::count_if(m_Design.goals, [](const MissionInfo& goal) { return goal.count > 1; });
        const int percent = std::clamp(static_cast<int>(tuning.goalPercent * m_Length.ideal / tuning.moves),
                                       kLeastPercent, kMostPercent);
        const bool canScale = counted > 0 && percent != tuning.goalPercent;
        const int colors = m_Design.colorCount + tuning.extraColors + (tooEasy ? 1 : -1);
        const bool canRecolor = colors >= kFewestColors && colors <= MatchDefine::MaxColor;

        // A smaller count is sure to help only when no goal is fixed by the board.
        if (canScale && (tooEasy || !canRecolor || counted == std::ssize(m_Design.goals))) {
            tuning.goalPercent = percent;
        } else if (canRecolor) {
            tuning.extraColors = colors - m_Design.colorCount;
        } else {
            return std::nullopt;
        }
        return tuning;
    }

    // A sixth colour makes special pieces rare, so sturdier obstacles are the better way to a longer stage.
    bool CanThicken(const Tuning& tuning) const {
        return m_Design.difficulty != Difficulty::gentle && tuning.extraLayers == 0 &&
               BuildStage(m_Design, {.extraLayers = 1}).panels != BuildStage(m_Design, {}).panels;
    }

    int NearestMoves(const Needs& needs) const {
        int best = kFewestMoves;
        for (int moves = kFewestMoves; moves <= kMostMoves; ++moves) {
            if (std::abs(WinRate(needs, moves) - m_Target) < std::abs(WinRate(needs, best) - m_Target)) {
                best = moves;
            }
        }
        return std::min(best + m_Length.gift, kMostMoves);
    }

    // The bonus depends on the moves left, so the won games are played again under the final limit.
    void SetStars(Tuning& tuning, const Needs& needs) const {
        const Stage stage = BuildStage(m_Design, tuning);
        Seeds won;
        for (std::size_t run = 0; run < needs.size() && won.size() < kScoredWins; ++run) {
            if (needs[run] <= tuning.moves) {
                won.push_back(kFirstSeed + run);
            }
        }
        if (won.empty()) {
            return;
        }
        std::vector<int> scores;
        std::ranges::transform(m_Play(stage, won), std::back_inserter(scores), &Attempt::score);
        const int one = stage.isScoreMission ? stage.missionInfo.at(0).count : std::ranges::min(scores) / 2;
        tuning.stars = {one, Quantile(scores, kTwoStarShare), Quantile(scores, kThreeStarShare)};
        for (int below = 0; int& star : tuning.stars) {
            below = star = std::max(star / kStarUnit * kStarUnit, below + kStarUnit);
        }
    }

    const Design& m_Design;
    const Player& m_Play;
    double m_Target;
    Length m_Length;
};

} // namespace

double TargetWinRate(Difficulty difficulty) {
    constexpr std::array kRates = {0.96, 0.73, 0.61, 0.5, 0.3};
    return kRates.at(static_cast<std::size_t>(difficulty));
}

TuningResult Tune(const Design& design, int runs, const Player& play) {
    return Tuner(design, play).Run(runs);
}

} // namespace vessimor
