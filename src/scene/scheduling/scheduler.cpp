/*
 * Runs the routines and delayed calls of components, step by step. Start runs a routine to its
 * first wait at once; after that RunDue resumes it by step or condition, and RunEndOfFrame resumes
 * those waiting for the end of the frame. Ending one only makes it read as not live, and the lists
 * are swept after their walks.
 */
#include "scene/scheduling/scheduler.h"

#include "scene/node.h"

namespace vessimor {

bool detail::RunningRoutine::IsLive() const {
    // When the owner's epoch moves past the one noted at the start, all its earlier routines are
    // over together.
    return !ended && owner && owner->m_RoutineEpoch == epoch;
}

bool detail::PendingCall::IsLive() const {
    return !ended && owner && owner->m_CallEpoch == epoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetNode().IsActiveInHierarchy()) {
        // The routine is destroyed here without having run, and the empty handle reads as not
        // running.
        return {};
    }
    const auto running = std::make_shared<detail::RunningRoutine>(std::move(routine));
    running->owner = owner;
    running->epoch = owner.m_RoutineEpoch;
    running->root.m_Frame.promise().running = running.get();
    running->frames.push_back(running->root.m_Frame);
    running->dueStep = m_Step + 1;
    m_Routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

CallHandle Scheduler::CallAfter(Component& owner, float seconds, Action action) {
    const auto call = std::make_shared<detail::PendingCall>();
    call->owner = owner;
    call->epoch = owner.m_CallEpoch;
    call->dueStep = m_Step + StepsIn(seconds);
    call->action = std::move(action);
    m_Calls.push_back(call);
    return CallHandle(call);
}

// Runs to the next real wait, stepping into and out of awaited routines on the way.
void Scheduler::Resume(detail::RunningRoutine& routine) const {
    // Taken now because the routine may destroy its owner, after which the Ref gives null.
    const Component* owner = routine.owner.Get();
    while (routine.IsLive()) {
        const Routine::Frame frame = routine.frames.back();
        frame.resume();
        if (frame.done()) {
            routine.frames.pop_back();
            routine.ended = routine.ended || routine.frames.empty();
            // An error normally reaches the awaiting caller through await_resume. It is reported
            // here when no caller will resume: the outermost frame has finished, or the routine
            // was stopped.
            if (!routine.IsLive() && frame.promise().error) {
                Guard("routine", owner, [&] { std::rethrow_exception(frame.promise().error); });
            }
        } else if (routine.frames.back() == frame) {
            // The same frame on top means a real wait, so NextStep at step 100 is due at 101. An
            // awaited routine would have pushed its own frame, and the loop would enter it.
            routine.dueStep = m_Step + routine.wait.steps;
            return;
        }
    }
}

void Scheduler::ResumeIfDue(detail::RunningRoutine& routine) const {
    if (routine.dueStep > m_Step || routine.wait.endOfFrame || !routine.IsLive()) {
        return;
    }
    if (routine.wait.condition) {
        // A condition that throws ends its routine, or it would throw again at every step.
        bool holds = false;
        bool answered = false;
        Guard("routine condition", routine.owner.Get(), [&] {
            holds = routine.wait.condition();
            answered = true;
        });
        routine.ended = routine.ended || !answered;
        // The due step stays in the past, so the condition is asked again at the next step.
        if (!holds) {
            return;
        }
    }
    Resume(routine);
}

void Scheduler::RunDue() {
    // By index, because both lists grow while they are walked; what is added is not due yet.
    const std::size_t routines = m_Routines.size();
    for (std::size_t i = 0; i < routines; ++i) {
        ResumeIfDue(*m_Routines[i]);
    }
    const std::size_t calls = m_Calls.size();
    for (std::size_t i = 0; i < calls; ++i) {
        detail::PendingCall& call = *m_Calls[i];
        if (call.dueStep <= m_Step && call.IsLive()) {
            // Set before the action runs, so the call no longer reads as pending from inside it.
            call.ended = true;
            Guard("delayed call", call.owner.Get(), call.action);
        }
    }
    std::erase_if(m_Calls, [](const auto& call) { return !call->IsLive(); });
}

void Scheduler::RunEndOfFrame() {
    const std::size_t routines = m_Routines.size();
    for (std::size_t i = 0; i < routines; ++i) {
        if (m_Routines[i]->wait.endOfFrame) {
            Resume(*m_Routines[i]);
        }
    }
    // Finished routines are dropped only here, after the walk, so one that stops itself keeps its
    // frames while it is still running.
    std::erase_if(m_Routines, [](const auto& routine) { return !routine->IsLive(); });
}

} // namespace vessimor
