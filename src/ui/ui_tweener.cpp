/*
 * Moves a progress between 0 and 1 by one fixed step per OnAnimate, once the delay has passed, and
 * Show turns it into an eased value on the node. PlayForward and PlayReverse only set the
 * direction and enable the component, so the progress and the time already waited carry on unless
 * ResetToBeginning clears them.
 */
#include "ui/ui_tweener.h"

#include <algorithm>

namespace vessimor {

void UITweener::ResetToBeginning() {
    m_Waited = 0;
    m_Progress = 0;
    m_Direction = 1;
    Show();
}

void UITweener::PlayForward() {
    m_Direction = 1;
    SetEnabled(true);
}

void UITweener::PlayReverse() {
    m_Direction = -1;
    SetEnabled(true);
}

void UITweener::Restart() {
    ResetToBeginning();
    PlayForward();
}

void UITweener::OnAnimate() {
    // Sums of step lengths fall a hair short of the end, which must not cost a step.
    constexpr float kSlack = 1e-4F;
    if (m_Waited < m_Motion.delay) {
        m_Waited += kStepSeconds;
        Show();
        return;
    }
    // A duration shorter than a step counts as one step, so zero never divides.
    m_Progress += m_Direction * kStepSeconds / std::max(m_Motion.duration, kStepSeconds);
    const float end = m_Direction > 0 ? 1 : 0;
    const bool arrived = (m_Progress - end) * m_Direction > -kSlack;
    if (arrived) {
        // A loop jumps straight to its other end, from 1 to 0 when going forward, so the arrival
        // itself is not shown.
        m_Progress = m_Motion.style == Style::Loop ? 1 - end : end;
    }
    Show();
    if (arrived && m_Motion.style == Style::PingPong) {
        m_Direction = -m_Direction;
    } else if (arrived && m_Motion.style == Style::Once) {
        // Disabled before the event is raised, so that a listener can call Restart without being
        // undone here.
        SetEnabled(false);
        OnFinished.Raise();
    }
}

void UITweener::Show() const {
    const Vec2 value = Lerp(m_Motion.from, m_Motion.to, Eased(m_Motion.ease, m_Progress));
    switch (m_Motion.property) {
    case Property::Position: GetNode().SetLocalXY(value); break;
    case Property::Scale: GetNode().SetScale(value); break;
    case Property::Rotation: GetNode().SetRotation(value.x); break;
    case Property::Alpha: GetNode().SetAlpha(std::clamp(value.x, 0.0F, 1.0F)); break;
    }
}

} // namespace vessimor
