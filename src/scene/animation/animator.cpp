/*
 * Counts whole steps through the current clip and derives poses and events from that count. Each
 * OnAnimate first looks for a transition, then advances, shows the pose, fires the events that are
 * due and finally loops or follows the clip's next. Listeners may call Play or switch the animator
 * off in the middle of this, so m_Plays is compared before and after to tell whether the rest
 * still applies.
 */
#include "scene/animation/animator.h"

#include "platform/log.h"
#include "scene/world.h"

#include <algorithm>

namespace vessimor {

void Animator::Play(std::string_view clip) {
    const auto found = std::ranges::find(m_Set.clips, clip, &Clip::name);
    if (found == m_Set.clips.end()) {
        ReportFault("'{}' has no clip named '{}'", GetNode().Path(), clip);
        return;
    }
    // Puts back the nodes of the old clip while m_Current still names it. Otherwise a channel that
    // the new clip does not animate would keep its last value.
    ShowPose(true);
    m_Current = found - m_Set.clips.begin();
    m_NextEvent = 0;
    m_Steps = 0;
    ++m_Plays;
    ShowPose(false);
}

bool Animator::IsInMotion() const {
    const Clip& clip = m_Set.clips.at(m_Current);
    return !clip.loop && clip.length > 0 && m_Steps < StepsIn(clip.length);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(m_TrueParameters, parameter) != m_TrueParameters.end();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Removing the name first keeps it in the list at most once. A parameter not in the list reads
    // as false.
    std::erase(m_TrueParameters, parameter);
    if (value) {
        m_TrueParameters.emplace_back(parameter);
    }
}

void Animator::On(std::string event, Object& owner, Action action) {
    m_OnEvent.Subscribe(owner, [event = std::move(event), action = std::move(action)](const std::string& fired) {
        if (fired == event) {
            action();
        }
    });
}

void Animator::OnEnable() {
    Play(m_Set.clips.at(0).name);
}

void Animator::OnDisable() {
    m_TrueParameters.clear();
    // Counts as a change of clip, so a listener that switches the animator off also ends the event
    // loop and the step around it.
    ++m_Plays;
    ShowPose(true);
}

void Animator::OnAnimate() {
    TakeTransition();
    const Clip& clip = m_Set.clips[m_Current];
    const int length = StepsIn(clip.length);
    // A finished clip holds its pose, but transitions were still checked above.
    if (m_Steps >= length) {
        return;
    }
    const int play = m_Plays;
    const bool ends = ++m_Steps == length;
    // Poses in between may be skipped when decoration is not shown; the last one is always set, so
    // the nodes end in the right place.
    if (ends || World::Current().ShowsDecoration()) {
        ShowPose(false);
    }
    // The last step passes the exact length, so an event at the very end fires even if the steps
    // do not add up to it.
    FireEventsUpTo(ends ? clip.length : static_cast<float>(m_Steps) * kStepSeconds);
    if (!ends || play != m_Plays) {
        return;
    }
    if (clip.loop) {
        m_Steps = 0;
        m_NextEvent = 0;
    } else if (!clip.next.empty()) {
        Play(clip.next);
    }
}

void Animator::TakeTransition() {
    // The first match in the list wins, and at most one is taken a step.
    for (const ClipTransition& transition : m_Set.transitions) {
        const bool leaves = transition.from.empty() ? transition.to != CurrentClip() : transition.from == CurrentClip();
        if (leaves && GetBool(transition.parameter) == transition.value) {
            Play(transition.to);
            return;
        }
    }
}

void Animator::FireEventsUpTo(float time) {
    const std::vector<ClipEvent>& events = m_Set.clips[m_Current].events;
    for (const int play = m_Plays;
         play == m_Plays && m_NextEvent < events.size() && events[m_NextEvent].time <= time;) {
        // The index moves on before the listeners run. If one calls Play, the reset to 0 stands
        // and the loop ends, as `events` belongs to the old clip.
        m_OnEvent.Raise(events[m_NextEvent++].name);
    }
}

// The rest pose is read once, at first use, before this animator moves the node. The reference
// holds only until the next call, since adding to the vector may move its elements.
const Animator::BoundNode& Animator::Bind(const std::string& name) {
    if (const auto bound = std::ranges::find(m_Bound, name, &BoundNode::name); bound != m_Bound.end()) {
        return *bound;
    }
    Node* node = name.empty() ? &GetNode() : GetNode().Find(name);
    if (node == nullptr) {
        ReportFault("'{}' has no node named '{}' to animate", GetNode().Path(), name);
        // Remembering the missing node means the fault is reported once, not at each pose.
        return m_Bound.emplace_back(BoundNode{name, nullptr, {}});
    }
    const Pose rest{Vec2(node->LocalPosition()), node->Scale(), node->Rotation(), node->Alpha()};
    return m_Bound.emplace_back(BoundNode{name, node, rest});
}

void Animator::ShowPose(bool atRest) {
    const float time = static_cast<float>(m_Steps) * kStepSeconds;
    for (const ClipTrack& track : m_Set.clips.at(m_Current).tracks) {
        const auto& [name, node, rest] = Bind(track.node);
        if (!node) {
            continue;
        }
        // A curve value of 8 turns a resting X of 100 into 108, and 0.88 turns a resting scale of
        // 2 into 1.76. Single-axis channels keep the node's present value on the other axis, so an
        // X and a Y track can share a node.
        const float offset = atRest ? 0 : track.curve.At(time);
        const float factor = atRest ? 1 : offset;
        switch (track.channel) {
        case Channel::X: node->SetLocalXY({rest.position.x + offset, node->LocalPosition().y}); break;
        case Channel::Y: node->SetLocalXY({node->LocalPosition().x, rest.position.y + offset}); break;
        case Channel::Rotation: node->SetRotation(rest.rotation + offset); break;
        case Channel::Scale: node->SetScale(rest.scale * factor); break;
        case Channel::ScaleX: node->SetScale({rest.scale.x * factor, node->Scale().y}); break;
        case Channel::ScaleY: node->SetScale({node->Scale().x, rest.scale.y * factor}); break;
        case Channel::Alpha: node->SetAlpha(rest.alpha * factor); break;
        }
    }
}

} // namespace vessimor
