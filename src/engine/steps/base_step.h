// One step of a turn. A move is played out as a chain of them, each of which names the next.
#pragma once

#include "core/enums.h"
#include "platform/per_run.h"
#include "scene/ref.h"

#include <map>
#include <memory>

namespace vessimor {

class BaseStep : public Object {
public:
    // At the start of a stage.
    virtual void Step_Init() {}
    // On entry. It may set the next step before it returns.
    virtual void Step_Play() {}
    // Every frame while it is the current step.
    virtual void Step_Process() {}
    // Marks the step as paused; the steps carry on regardless, since none of them looks at the mark.
    virtual void Step_Pause() { _isPause = true; }
    bool IsPaused() const { return _isPause; }

    // From an accepted move to the next mission step, so that what happens once a move happens only on the first
    // settle.
    static inline PerRun<bool> isItemStep;

private:
    bool _isPause = false;
};

using StepTable = std::map<StepType, std::unique_ptr<BaseStep>>;

StepTable MakeSteps();

} // namespace vessimor
