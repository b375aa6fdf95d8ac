// Has the bot play stages under the bare host, and prints a line of JSON for each; see docs/playtest.md.

#include "bot/jobs.h"
#include "data/data_manager.h"
#include "engine/match/stage_check.h"
#include "platform/devices.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "tool_main.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vessimor {
namespace {

// What the command line can set. The initialisers are the values a run gets when an option is left
// out; `stages` needs none, since --stages is required.
struct Options {
    std::string stages;
    std::string file;
    int runs = 100;
    std::uint64_t seed = 0;
    std::string policy = "greedy";
    int jobs = DefaultJobs();
};

// A lone number gives a list of one piece, whose front and back are the same: "7" becomes {7, 7},
// and "1-292" becomes {1, 292}. "1-2-3" is refused for its third piece and "5-3" for running
// backwards. The comparison stands last because it dereferences what the tests before it have
// found to be there.
std::pair<int, int> ParseRange(const std::string& text) {
    const auto ends = Split(text, '-');
    const std::optional<int> first = ParseNumber<int>(ends.front());
    const std::optional<int> last = ParseNumber<int>(ends.back());
    if (ends.size() > 2 || !first || !last || *first > *last) {
        throw std::runtime_error("--stages wants a number or a range, as in 1-292");
    }
    return {*first, *last};
}

Stage LoadStage(int number, const std::string& file) {
    const Devices devices;
    // A file that ReadFile gives nothing for is passed on as empty text, so it meets the same
    // checks as any other stage text.
    const std::optional<Stage> stage = file.empty()
                                           ? DataManager::LoadStage(number)
                                           : DataManager::LoadStageFromText(number, ReadFile(file).value_or(""));
    // A stage that failed to load already has its reason, and WhyUnplayable is asked only about
    // one that exists. Past this test the optional holds a stage.
    if (const std::optional<std::string> reason = stage ? WhyUnplayable(*stage) : "it cannot be read") {
        throw std::runtime_error(fmt::format("stage {} cannot be played: {}", number, *reason));
    }
    return *stage;
}

// Says whether every run was sound.
bool PlayAndReport(int number, const Options& options) {
    const Stage stage = LoadStage(number, options.file);
    // The dereference relies on the IsMember check in Run: a policy added there must also be a
    // name that EnumFromName knows.
    const Policy policy = *EnumFromName<Policy>(options.policy);
    // A run's seed depends on its index alone, not on the job that plays it: --seed 40 with --runs
    // 3 plays 40, 41 and 42.
    const std::vector<TimedRun> runs = PlayInParallel(
        options.runs, options.jobs, [&](int run) { return PlayStage(stage, number, policy, options.seed + run); });

    int wins = 0;
    int threeStars = 0;
    int stuck = 0;
    int faults = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    std::vector<int> scores;
    for (const auto& [result, cpu] : runs) {
        if (result.stuck || result.faults > 0) {
            // `scores` grows at the end of each turn, so its size here is the index of the current
            // run. With --seed 40, the third result prints a command with --seed 42, which plays
            // that run alone.
            fmt::print(stderr, "{}: build/autoplay --stages {}{} --runs 1 --seed {} --policy {}\n",
                       result.stuck ? "stuck" : "faulty", number, options.file.empty() ? "" : " --file " + options.file,
                       options.seed + scores.size(), options.policy);
        }
        wins += result.won ? 1 : 0;
        threeStars += result.won && result.score >= stage.scoreStar3 ? 1 : 0;
        stuck += result.stuck ? 1 : 0;
        // A run may add several faults, whereas it adds at most one to `stuck`.
        faults += result.faults;
        gameSeconds += result.gameSeconds;
        cpuSeconds += cpu;
        scores.push_back(result.score);
    }
    // Sorting waits until the loop is over. The median is then the upper of the two middle scores
    // when the count is even: index 50 of 100. --runs must be positive, so there is a score to
    // take.
    std::ranges::sort(scores);
    fmt::print(R"({{"stage": {}, "runs": {}, "wins": {}, "stuck": {}, "faults": {}, "median_score": {}, )"
               R"("game_seconds": {:.1f}, "cpu_seconds": {:.3f}, "three_stars": {}}})"
               "\n",
               number, runs.size(), wins, stuck, faults, scores[scores.size() / 2], gameSeconds, cpuSeconds,
               threeStars);
    // Output to a pipe or file is buffered in blocks, so without the flush a reader would not see
    // a stage's line as soon as the stage is done.
    std::fflush(stdout);
    return stuck == 0 && faults == 0;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Has the bot play stages of Vessimor, and prints a line of JSON for each", "autoplay");
    app.add_option("--stages", options.stages, "A stage's number, or a range such as 1-292")->required();
    app.add_option("--file", options.file, "A stage file to play under those numbers");
    app.add_option("--runs", options.runs, "Runs of each stage")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of the first run; the others count up from it");
    app.add_option("--policy", options.policy)->check(CLI::IsMember({"greedy", "random"}))->capture_default_str();
    app.add_option("--jobs", options.jobs, "Processes to play in")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto [first, last] = ParseRange(options.stages);
    bool isSound = true;
    for (int done = 0; done <= last - first; ++done) {
        fmt::print(stderr, "playing stage {}\n", first + done);
        // The call stands left of && so that the stages after an unsound one are still played.
        isSound = PlayAndReport(first + done, options) && isSound;
    }
    // Lost runs do not count against the exit code; only stuck or faulty ones do.
    return isSound ? 0 : 1;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::RunTool("autoplay", vessimor::Run, argc, argv);
}
