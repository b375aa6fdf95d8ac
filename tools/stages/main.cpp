// Makes the stage files from the designs in assets/stages; see docs/stages.md.

#include "stages/campaign.h"
#include "stages/stage_rules.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

int Run() {
    const StageRecords stages = Campaign::Load().Build();
    int problems = 0;
    for (const auto& [number, stage] : stages) {
        for (const std::string& problem : CheckStage(stage)) {
            fmt::print(stderr, "stage {}: {}\n", number, problem);
            ++problems;
        }
    }
    if (problems == 0) {
        SaveStages(stages);
    }
    return problems == 0 ? 0 : 1;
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
