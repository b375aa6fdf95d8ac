// Routines: coroutines owned by a component that run across steps. Write each as a named function that takes its
// arguments by value, never as a capturing lambda, and start it with Component::StartRoutine().
//
//     co_await NextStep();      co_await Seconds(0.25F);     co_await Until([this] { return m_Ready; });
//     co_await EndOfFrame();    co_await Co_Another(cell);   co_await handleOfAStartedRoutineOrTween;
#pragma once

#include "scene/guard.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace vessimor {

// The game advances in steps of this length, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

// The steps that a wait takes: never fewer than one.
int StepsIn(float seconds);

namespace detail {
struct RunningRoutine;
struct PendingCall;
} // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a part of the caller, with no step lost on the way in or out.
    static bool await_ready() { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// What a routine is waiting for.
struct [[nodiscard]] RoutineWait {
    int steps = 0;
    bool endOfFrame = false;
    std::function<bool()> condition{};

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

RoutineWait NextStep();
RoutineWait EndOfFrame();

// Zero or less waits for the next step.
RoutineWait Seconds(float seconds);

// Goes straight on when the condition already holds; otherwise asks it once a step.
RoutineWait Until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : m_Routine(std::move(routine)) {}

    bool IsRunning() const;

    // A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

    RoutineWait operator co_await() const;

private:
    std::weak_ptr<detail::RunningRoutine> m_Routine;
};

// A delayed call, made by Component::CallAfter().
class CallHandle {
public:
    CallHandle() = default;
    explicit CallHandle(std::weak_ptr<detail::PendingCall> call) : m_Call(std::move(call)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<detail::PendingCall> m_Call;
};

} // namespace vessimor
