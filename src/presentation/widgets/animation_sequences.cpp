/*
 * Runs both kinds of show as coroutines over a copy of their list, so changes to Animations during
 * a run wait for the next one. The simple kind switches nodes and then hands its ending to a
 * routine of its own; the enhanced kind calls event actions and then its end callback.
 */
#include "presentation/widgets/animation_sequences.h"

#include <utility>

namespace vessimor {

Routine SimpleAnimationSequence::RunAnimation(Action onDeactive) {
    const Ref<SimpleAnimationSequence> self = this;
    const std::vector<TimePair> pairs = Animations;
    Speed = 1;
    // All targets go off before the node comes on, so none shows ahead of its turn.
    for (const TimePair& pair : pairs) {
        pair.Target->SetActive(false);
    }
    GetNode().SetActive(true);
    for (const TimePair& pair : pairs) {
        if (pair.delay > 0) {
            // Speed is read afresh for each wait and multiplies it: at 2, a delay of 0.5 lasts one
            // second.
            co_await Seconds(pair.delay * self->Speed);
        }
        pair.Target->SetActive(pair.value);
    }
    self->StartRoutine(self->DeactiveSelf(std::move(onDeactive)));
}

Routine SimpleAnimationSequence::DeactiveSelf(Action onDeactive) const {
    constexpr float kLingerSeconds = 0.5F;
    co_await Seconds(kLingerSeconds);
    // The node is already off when the callback runs.
    Deactive();
    if (onDeactive) {
        onDeactive();
    }
}

Routine EnhancedAnimationSequences::RunAnimation(Action _EndCallback) {
    const std::vector<SequenceEvent> events = Animations;
    // Events never overlap. With a StartDelay of 0.5 and a Duration of 1, the action runs at 0.5
    // and the next event's delay begins at 1.5.
    for (const SequenceEvent& event : events) {
        if (event.StartDelay > 0) {
            co_await Seconds(event.StartDelay);
        }
        if (event.Action) {
            event.Action(event.Argument);
        }
        if (event.Duration > 0) {
            co_await Seconds(event.Duration);
        }
    }
    if (_EndCallback) {
        _EndCallback();
    }
}

float EnhancedAnimationSequences::GetAllDelay() {
    if (!PlayTime) {
        PlayTime = 0;
        for (const SequenceEvent& event : Animations) {
            *PlayTime += event.StartDelay + event.Duration;
        }
    }
    return *PlayTime;
}

void EnhancedAnimationSequences::OnUpdate() {
    // Clearing the flag as it is read gives one run for each time it is set.
    if (std::exchange(run, false)) {
        StartRoutine(RunAnimation(nullptr));
    }
}

} // namespace vessimor
