// The steps in which obstacles and creatures act after the board has settled, in the order in which they come.
#pragma once

#include "engine/steps/base_step.h"

namespace vessimor {

class Board;

// Starts its rules on entry, and hands over when they have all run.
class ItemStep : public BaseStep {
public:
    void Step_Play() override;
    void Step_Process() override;

protected:
    explicit ItemStep(StepType next) : m_Next(next) {}

private:
    virtual void Act() {}

    StepType m_Next;
};

// A fish moves when it is hit, so there is nothing left to do here.
class FishStep : public ItemStep {
public:
    FishStep() : ItemStep(StepType::TimeBomb) {}
};

// Also the gate to the steps that come only once a move.
class TimeBombStep : public ItemStep {
public:
    TimeBombStep() : ItemStep(StepType::IceCream) {}

    void Step_Play() override;

private:
    void Act() override;
};

class IceCreamStep : public ItemStep {
public:
    IceCreamStep() : ItemStep(StepType::ConveyerBelt) {}

    void Step_Init() override;

private:
    void Act() override;

    // Moves since the last hit or growth.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

class ConveyerBeltStep : public ItemStep {
public:
    ConveyerBeltStep() : ItemStep(StepType::Chameleon) {}

private:
    void Act() override;
};

class ChameleonStep : public ItemStep {
public:
    ChameleonStep() : ItemStep(StepType::MagicColor) {}

private:
    void Act() override;
};

class MagicColorStep : public ItemStep {
public:
    MagicColorStep() : ItemStep(StepType::BearJump) {}

private:
    void Act() override;
};

class BearJumpStep : public ItemStep {
public:
    BearJumpStep() : ItemStep(StepType::BearSpawn) {}

private:
    void Act() override;
};

class BearSpawnStep : public ItemStep {
public:
    BearSpawnStep() : ItemStep(StepType::Lizard) {}

    void Step_Init() override { Bear_Interval = 0; }

private:
    void Act() override;

    int Bear_Interval = 0; // moves counted towards the next bear
};

// Comes after every settle. One entry moves each lizard one cell, and it is entered again while steps are in hand.
class LizardStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;
};

} // namespace vessimor
