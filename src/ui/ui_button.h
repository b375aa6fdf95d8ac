// Buttons and toggles. A button is known to scripts by the name of its node.
#pragma once

#include "platform/per_run.h"
#include "scene/input/pointer_target.h"

namespace vessimor {

class UIButton : public PointerTarget {
public:
    // Raised before the OnClick of every button, for the click sound.
    static inline PerRun<Event<>> OnAnyClick;

    UIButton(Vec2 size, Node& face);

    // The child that holds all that is seen of the button. It sinks under the finger, which leaves the button's own
    // node free to be animated.
    Node& Face() const { return *m_Face; }

    // One that is not interactable is faded and takes no presses.
    void SetInteractable(bool interactable);

    // For a button that plays a sound of its own, or none.
    void SetSilent() { m_Silent = true; }

private:
    void OnDisable() override;
    void Sink(bool down) const;

    Ref<Node> m_Face;
    bool m_Silent = false;
};

// A button with an empty face.
UIButton& AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Action onClick = nullptr);

// Flips a flag at each click of the button on its node, and shows a mark while it is on.
class UIToggle : public Component {
public:
    UIToggle(UIButton& button, Node& mark);

    bool IsOn() const { return m_Mark->IsActive(); }
    // Does not raise OnChanged.
    void SetOn(bool on) { m_Mark->SetActive(on); }

    Event<bool> OnChanged;

private:
    Ref<Node> m_Mark;
};

} // namespace vessimor
