// Runs the routines and delayed calls of one world, each kind in the order they were started.
#pragma once

#include "scene/component.h"

#include <vector>

namespace vessimor {

namespace detail {

// Work that belongs to a component. Raising the component's epoch ends all such work without looking for it.
struct OwnedWork {
    Ref<Component> owner;
    std::uint32_t epoch = 0;
    std::int64_t dueStep = 0;
    bool ended = false;
};

struct RunningRoutine : OwnedWork {
    explicit RunningRoutine(Routine routine) : root(std::move(routine)) {}

    bool IsLive() const;

    Routine root;
    std::vector<Routine::Frame> frames; // the root and the routines it is awaiting, innermost last
    RoutineWait wait;
};

struct PendingCall : OwnedWork {
    bool IsLive() const;

    Action action;
};

} // namespace detail

class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    CallHandle CallAfter(Component& owner, float seconds, Action action);

    void BeginStep() { ++m_Step; }
    std::int64_t StepCount() const { return m_Step; }

    void RunDue();
    void RunEndOfFrame();

private:
    void Resume(detail::RunningRoutine& routine) const;
    void ResumeIfDue(detail::RunningRoutine& routine) const;

    std::int64_t m_Step = 0;
    std::vector<std::shared_ptr<detail::RunningRoutine>> m_Routines;
    std::vector<std::shared_ptr<detail::PendingCall>> m_Calls;
};

} // namespace vessimor
