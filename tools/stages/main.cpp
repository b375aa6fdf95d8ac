// Checks and tunes the designs in assets/stages, and makes the stage files from them; see docs/stages.md.

#include "bot/jobs.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "stages/campaign_rules.h"
#include "stages/curve.h"
#include "stages/tuner.h"
#include "tool_main.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vessimor {
namespace {

// A win rate further than this from its target needs the designer's hand.
constexpr double kTolerance = 0.08;

// The command line's values. `plot` is either empty or holds two paths, the greedy results first.
struct Options {
    bool checkOnly = false;
    std::string only;
    bool again = false;
    int runs = 100;
    int jobs = DefaultJobs();
    std::vector<std::string> plot;
};

// `ranges` is like "7,20-29"; an empty text stands for all.
bool IsAmong(int number, std::string_view ranges) {
    // A single number is both the front and the back of its split, so "7" means 7 to 7. With
    // "7,20-29", stage 23 fails the first range and passes the second. A part that is no number
    // makes value() throw.
    return ranges.empty() || std::ranges::any_of(Split(ranges, ','), [=](std::string_view range) {
               const auto ends = Split(range, '-');
               return number >= ParseNumber<int>(ends.front()).value() &&
                      number <= ParseNumber<int>(ends.back()).value();
           });
}

Player GreedyPlayer(int number, int jobs) {
    // The returned function keeps its own copies of the number and the job count. The inner one
    // refers to the stage and the seeds, which last for the whole call.
    return [=](const Stage& stage, const Seeds& seeds) {
        const auto play = [&](int run) { return PlayStage(stage, number, Policy::greedy, seeds[run]); };
        std::vector<Attempt> attempts;
        for (const auto& [result, cpu] : PlayInParallel(static_cast<int>(seeds.size()), jobs, play)) {
            if (result.stuck || result.faults > 0) {
                // `attempts` holds one entry for each earlier result, so its size is the index of
                // this game's seed. That relies on the results coming in the order of the runs. A
                // stuck or faulty game is reported but still counts as an attempt.
                fmt::print(stderr, "stage {} is stuck or faulty with seed {}\n", number, seeds[attempts.size()]);
            }
            attempts.push_back({result.won, stage.limit_Move - result.movesLeft, result.score});
        }
        return attempts;
    };
}

// Saves after each stage, so that a long run can be stopped and taken up again.
void TuneDesigns(Campaign& campaign, const Options& options) {
    for (const Design& design : campaign.designs) {
        if (!IsAmong(design.number, options.only) || (campaign.IsTuned(design) && !options.again)) {
            continue;
        }
        const auto [tuning, winRate] = Tune(design, options.runs, GreedyPlayer(design.number, options.jobs));
        // This only adds a note to the printed line; the tuning is stored either way. Against a
        // target of 50%, a rate of 59% is noted and one of 57% is not.
        const bool missed = std::abs(winRate - TargetWinRate(design.difficulty)) > kTolerance;
        fmt::print(stderr, "{} {} ({}): {} colours, +{} layers, goals {}%, {} moves, won {:.0f}%{}\n", design.number,
                   design.title, EnumName(design.difficulty), design.colorCount + tuning.extraColors,
                   tuning.extraLayers, tuning.goalPercent, tuning.moves, 100 * winRate,
                   missed ? " - off its target" : "");
        campaign.tunings[design.number] = tuning;
        campaign.SaveTunings();
    }
}

// Gathers the problems of the built stages and of the designs' rhythm, and prints them all, so
// that one run shows everything there is to mend.
bool IsSound(const Campaign& campaign) {
    Problems problems = CheckCampaign(campaign.Build());
    std::ranges::copy(CheckRhythm(campaign.designs), std::back_inserter(problems));
    for (const std::string& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return problems.empty();
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Makes Vessimor's stage files from their designs", "stages");
    app.add_flag("--check", options.checkOnly, "Only check the designs");
    app.add_option("--only", options.only, "Tune no stages but these, as in 7,20-29");
    app.add_flag("--again", options.again, "Also tune designs that have not changed");
    app.add_option("--runs", options.runs, "Games that settle a stage's moves")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--jobs", options.jobs, "Processes to play in")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--plot", options.plot, "Print the curve as SVG, from autoplay's greedy and random results")
        ->expected(2)
        ->check(CLI::ExistingFile);
    // Returns from Run by itself after --help or a mistake in the arguments.
    CLI11_PARSE(app, argc, argv);

    Campaign campaign = Campaign::Load();
    // Comes before the check, so the curve can be drawn while the campaign still has problems. The
    // other options have no effect then.
    if (!options.plot.empty()) {
        fmt::print("{}",
                   PlotCurve(campaign.designs, ReadFile(options.plot[0]).value(), ReadFile(options.plot[1]).value()));
        return 0;
    }
    // A problem ends the run before games are spent on tuning and before stage files are saved.
    if (!IsSound(campaign)) {
        return 1;
    }
    if (!options.checkOnly) {
        TuneDesigns(campaign, options);
        // Builds again, because tuning may have changed campaign.tunings since IsSound built its
        // stages. This also runs when no stage needed tuning.
        SaveStages(campaign.Build());
    }
    return 0;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::RunTool("stages", vessimor::Run, argc, argv);
}
