// The steps at the two ends of a turn: waiting for a move, and deciding what follows it.
#pragma once

#include "engine/steps/base_step.h"

namespace vessimor {

class WaitStep : public BaseStep {
public:
    void Step_Init() override { focuscheck = true; }
    void Step_Play() override;
    void Step_Process() override;

private:
    bool focuscheck = true; // the next wait is the stage's first
    float hinttime = 0;
    float GravityShowTime = 0;
    float LizardLoadTime = 0;
    bool MissionLizard = false; // the stage has a lizard goal, met or not
};

class MissionStep : public BaseStep {
public:
    void Step_Play() override;
};

class ClearStep : public BaseStep {
public:
    void Step_Play() override;
};

// Hands the stage over to a play state: the shuffle, the fail or the boosters.
class StateStep : public BaseStep {
public:
    explicit StateStep(MatchState state) : m_State(state) {}

    void Step_Play() override;

private:
    MatchState m_State;
};

} // namespace vessimor
