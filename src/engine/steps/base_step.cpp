#include "engine/steps/base_step.h"

#include "engine/steps/matching_step.h"
#include "engine/steps/turn_steps.h"

namespace vessimor {

StepTable MakeSteps() {
    StepTable steps;
    steps[StepType::Wait] = std::make_unique<WaitStep>();
    steps[StepType::Shuffling] = std::make_unique<StateStep>(MatchState::Shuffling);
    steps[StepType::Matching] = std::make_unique<MatchingStep>();
    steps[StepType::Mission] = std::make_unique<MissionStep>();
    steps[StepType::Clear] = std::make_unique<ClearStep>();
    steps[StepType::Fail] = std::make_unique<StateStep>(MatchState::GameFail);
    steps[StepType::Booster] = std::make_unique<StateStep>(MatchState::Booster);
    return steps;
}

} // namespace vessimor
