// Plays random boards that mix every kind of piece, and fails if one gets stuck or meets a fault.

#include "bot/jobs.h"
#include "bot/random_boards.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vessimor {
namespace {

// Decoration is slow and changes nothing in the game, but its code must be run too.
constexpr int kDecorateOneIn = 5;

int Run(int argc, char** argv) {
    int boards = 1000;
    int jobs = 4;
    std::uint64_t first = 0;
    CLI::App app("Plays random boards of Vessimor", "board_soak");
    app.add_option("--boards", boards)->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", first, "The seed of the first board; the others count up from it");
    app.add_option("--jobs", jobs, "Processes to play in")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto play = [first](int board) {
        return PlayRandomBoard(first + board, (first + board) % kDecorateOneIn == 0);
    };
    int wins = 0;
    int unsound = 0;
    double gameSeconds = 0;
    for (std::uint64_t seed = first; const TimedRun& run : PlayInParallel(boards, jobs, play)) {
        if (run.result.stuck || run.result.faults > 0) {
            fmt::print(stderr, "{}: {} --boards 1 --seed {}\n", run.result.stuck ? "stuck" : "faulty", argv[0], seed);
            ++unsound;
        }
        wins += run.result.won ? 1 : 0;
        gameSeconds += run.result.gameSeconds;
        ++seed;
    }
    fmt::print("{} boards, {} won, {} stuck or faulty, {:.0f} game seconds\n", boards, wins, unsound, gameSeconds);
    return unsound == 0 ? 0 : 1;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::Run(argc, argv);
}
