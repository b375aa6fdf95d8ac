// Makes the stage files from the designs in assets/stages; see docs/stages.md.

#include "stages/campaign_rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

int Run() {
    const Campaign campaign = Campaign::Load();
    const StageRecords stages = campaign.Build();
    Problems problems = CheckCampaign(stages);
    std::ranges::copy(CheckRhythm(campaign.designs), std::back_inserter(problems));
    for (const std::string& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    if (problems.empty()) {
        SaveStages(stages);
    }
    return problems.empty() ? 0 : 1;
}

} // namespace
} // namespace vessimor

int main() {
    try {
        return vessimor::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "stages: {}\n", error.what());
        return 1;
    }
}
