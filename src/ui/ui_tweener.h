// A tween that is part of a layout: it moves its node between two fixed values while it is enabled and active.
// One that plays once disables itself at the end.
#pragma once

#include "scene/animation/ease.h"
#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

class UITweener : public Component {
public:
    enum class Property { Position, Scale, Rotation, Alpha };
    enum class Style { Once, Loop, PingPong };

    // Rotation and alpha read only the x of the two values.
    struct Motion {
        Property property = Property::Alpha;
        Vec2 from{0};
        Vec2 to{1};
        float duration = 1;
        Style style = Style::Once;
        Ease ease = Ease::InOutSine;
        float delay = 0;
    };

    explicit UITweener(const Motion& motion) : m_Motion(motion) {}

    Motion& Settings() { return m_Motion; }

    // Shows the first value and will go forward from there; it neither starts nor stops the tween.
    void ResetToBeginning();
    void PlayForward();
    void PlayReverse();
    void Restart();

    Event<> OnFinished;

private:
    void OnAnimate() override;
    void Show() const;

    Motion m_Motion;
    float m_Waited = 0;
    float m_Progress = 0;
    float m_Direction = 1;
};

} // namespace vessimor
