/*
 * Supplies what routines await and the handles that watch them, while the scheduler does the
 * resuming. An awaited routine joins its caller's stack of frames, and a wait is left with the
 * running routine for the scheduler to read. Handles hold weak pointers, and stopping or
 * cancelling only sets a flag.
 */
#include "scene/scheduling/routine.h"

#include "scene/scheduling/scheduler.h"

#include <algorithm>
#include <cmath>

namespace vessimor {

int StepsIn(float seconds) {
    // 0.05 s is a hair over three steps as a float, and must not become four.
    constexpr double kSlack = 1e-3;
    // Keeps the cast within int. The lower bound turns zero and negative times into one step.
    constexpr double kMostSteps = 1e9;
    return static_cast<int>(std::clamp(std::ceil(double{seconds} * kStepsPerSecond - kSlack), 1.0, kMostSteps));
}

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) {
    detail::RunningRoutine* running = caller.promise().running;
    m_Frame.promise().running = running;
    // Scheduler::Resume finds this frame on top and runs it at once; the caller goes on when it is
    // popped.
    running->frames.push_back(m_Frame);
}

void Routine::await_resume() const {
    if (m_Frame.promise().error) {
        std::rethrow_exception(m_Frame.promise().error);
    }
}

void RoutineWait::await_suspend(Routine::Frame frame) {
    frame.promise().running->wait = std::move(*this);
}

RoutineWait NextStep() {
    return {.steps = 1};
}

RoutineWait EndOfFrame() {
    return {.endOfFrame = true};
}

RoutineWait Seconds(float seconds) {
    return {.steps = StepsIn(seconds)};
}

RoutineWait Until(std::function<bool()> condition) {
    return {.steps = 1, .condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_Routine.lock();
    return routine && routine->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto routine = m_Routine.lock()) {
        routine->ended = true;
    }
}

RoutineWait RoutineHandle::operator co_await() const {
    // An empty handle is not running, so awaiting it goes straight on.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

bool CallHandle::IsPending() const {
    const auto call = m_Call.lock();
    return call && call->IsLive();
}

void CallHandle::Cancel() const {
    if (const auto call = m_Call.lock()) {
        call->ended = true;
    }
}

} // namespace vessimor
