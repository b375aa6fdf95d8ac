// Two ways of staging a show from a list: nodes that are switched in turn, and timed events.
#pragma once

#include "scene/node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vessimor {

class SimpleAnimationSequence : public Component {
public:
    struct TimePair {
        float delay = 0;
        bool value = true;
        Ref<Node> Target;
    };

    // The caller runs this on its own component, since this node may be off. Half a second after the last pair the
    // node is switched off and `onDeactive` is called.
    Routine RunAnimation(Action onDeactive);
    // Skips the show; `onDeactive` is then not called.
    void Deactive() const { GetNode().SetActive(false); }

    std::vector<TimePair> Animations;
    // Stretches the delays still to come. Each run sets it back to 1.
    float Speed = 1;

private:
    Routine DeactiveSelf(Action onDeactive) const;
};

class EnhancedAnimationSequences : public Component {
public:
    struct CustomEventArg {
        bool arg_bool = false;
        int arg_int = 0;
        float arg_float = 0;
        std::string arg_string{};
    };
    struct SequenceEvent {
        float StartDelay = 0;
        std::function<void(const CustomEventArg&)> Action{};
        CustomEventArg Argument{};
        float Duration = 0;
    };

    explicit EnhancedAnimationSequences(std::string key = "") : m_SequenceKey(std::move(key)) {}

    const std::string& SequenceKey() const { return m_SequenceKey; }
    Routine RunAnimation(Action _EndCallback);
    // The length of a run, as it was when first asked for.
    float GetAllDelay();

    std::vector<SequenceEvent> Animations;
    // Starts a run on the next frame.
    bool run = false;

private:
    void OnUpdate() override;

    std::string m_SequenceKey;
    std::optional<float> PlayTime;
};

} // namespace vessimor
