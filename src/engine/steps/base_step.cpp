/*
 * Fills the table in which a step is looked up by its type; the table owns the step objects.
 */
#include "engine/steps/base_step.h"

#include "engine/steps/matching_step.h"
#include "engine/steps/turn_steps.h"
#include "pieces/steps/item_steps.h"

namespace vessimor {

// Each call makes new steps with their own timers and flags. Only isItemStep is shared between
// tables, because it is static.
StepTable MakeSteps() {
    StepTable steps;
    steps[StepType::Wait] = std::make_unique<WaitStep>();
    // Shuffling, Fail and Booster share one class: on entry a StateStep just passes the state
    // given here to the match manager, so they differ in nothing but that value.
    steps[StepType::Shuffling] = std::make_unique<StateStep>(MatchState::Shuffling);
    steps[StepType::Matching] = std::make_unique<MatchingStep>();
    steps[StepType::Fish] = std::make_unique<FishStep>();
    steps[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
    steps[StepType::IceCream] = std::make_unique<IceCreamStep>();
    steps[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
    steps[StepType::Chameleon] = std::make_unique<ChameleonStep>();
    steps[StepType::MagicColor] = std::make_unique<MagicColorStep>();
    steps[StepType::BearJump] = std::make_unique<BearJumpStep>();
    steps[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
    steps[StepType::Lizard] = std::make_unique<LizardStep>();
    steps[StepType::Mission] = std::make_unique<MissionStep>();
    steps[StepType::Clear] = std::make_unique<ClearStep>();
    steps[StepType::Fail] = std::make_unique<StateStep>(MatchState::GameFail);
    steps[StepType::Booster] = std::make_unique<StateStep>(MatchState::Booster);
    return steps;
}

} // namespace vessimor
