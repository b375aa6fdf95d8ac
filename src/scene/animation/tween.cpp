/*
 * Builds tweens and sequences and works out what a tween shows at a given time. The setters only
 * record settings; Play wraps a lone tween in a Sequence, whose timeline goes to the world's
 * TweenPlayer. From then on the timeline calls Seek, which runs Begin once to fix both end values
 * and then Apply to write the current one. Handles hold the timeline weakly, so they do not keep
 * it alive.
 */
#include "scene/animation/tween.h"

#include "scene/animation/tween_player.h"
#include "scene/world.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vessimor {

bool TweenHandle::IsPlaying() const {
    const auto timeline = m_Timeline.lock();
    return timeline && timeline->IsLive();
}

void TweenHandle::Kill() const {
    if (const auto timeline = m_Timeline.lock()) {
        // Only a mark: the player drops the timeline at the end of its own pass, so this can be
        // called from a callback during that pass.
        timeline->ended = true;
    }
}

void TweenHandle::Complete() const {
    constexpr double kLongerThanAnyTween = 1e6;
    const auto timeline = m_Timeline.lock();
    if (timeline && timeline->IsLive() && !timeline->endless) {
        // With one loop left, the single long step below finishes the timeline instead of
        // rewinding it for another round.
        timeline->loopsLeft = 1;
        timeline->Advance(kLongerThanAnyTween);
    }
}

RoutineWait TweenHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsPlaying(); });
}

Tween::Tween(Object& target, Property property, unsigned axes, Value to, float seconds)
    : m_Target(target), m_Property(property), m_To(to), m_Seconds(seconds), m_Axes(axes) {}

Tween::Tween(Object& owner, float from, float to, float seconds, std::function<void(float)> apply)
    : m_Target(owner), m_Apply(std::move(apply)), m_From(from), m_To(to), m_Seconds(seconds), m_Axes(1) {}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    m_Delay = seconds;
    return *this;
}

Tween& Tween::Relative() {
    m_Relative = true;
    return *this;
}

Tween& Tween::SpeedBased() {
    m_SpeedBased = true;
    return *this;
}

Tween& Tween::Snapping(bool snapping) {
    m_Snapping = snapping;
    return *this;
}

Tween& Tween::Repeat(int loops) {
    m_Loops = loops;
    return *this;
}

Tween& Tween::Yoyo(int loops) {
    m_Yoyo = true;
    return Repeat(loops);
}

Tween& Tween::OnComplete(Action action) {
    m_OnComplete = std::move(action);
    return *this;
}

TweenHandle Tween::Play() {
    if (!m_Target) {
        return {};
    }
    Sequence sequence(*m_Target);
    // The completion is taken off the tween before the tween is moved, so it runs once, at the end
    // of the timeline.
    return sequence.OnComplete(std::exchange(m_OnComplete, nullptr)).Append(std::move(*this)).Play();
}

float Tween::TotalSeconds() const {
    // A speed-based tween adds only its delay, as its duration is unknown until Begin. An endless
    // one counts as a single loop. A delay of 0.5 and two loops of 0.4 give 1.3.
    return m_Delay + (m_SpeedBased ? 0 : m_Seconds * static_cast<float>(std::max(m_Loops, 1)));
}

void Tween::Begin(Object& target) {
    // Stays set when a sequence repeats, so each round replays the same two end values and a
    // relative tween does not drift further.
    m_Begun = true;
    if (!m_Apply) {
        m_From = m_Property.get(target);
    }
    for (int lane = 0; lane < Value::length(); ++lane) {
        if ((m_Axes & (1U << lane)) == 0) {
            // Lanes that do not move get equal ends, which keeps them out of the distance measured
            // below.
            m_To[lane] = m_From[lane];
        } else if (m_Relative) {
            m_To[lane] += m_From[lane];
        } else if (m_Property.period > 0) {
            // From 350 to 10 with a period of 360, the remainder of -340 is 20, so the tween heads
            // for 370.
            m_To[lane] = m_From[lane] + std::remainder(m_To[lane] - m_From[lane], m_Property.period);
        }
    }
    if (m_SpeedBased) {
        // Until here m_Seconds held the speed: a distance of 10 at speed 5 takes 2 seconds. A
        // speed of 0 gives 0, which Seek treats as a jump to the end.
        m_Seconds = m_Seconds > 0 ? glm::distance(m_From, m_To) / m_Seconds : 0;
    }
}

void Tween::Apply(Object& target, float share) const {
    // Read afresh on each step, so lanes outside m_Axes keep what others wrote meanwhile, such as
    // a second tween on y beside this one on x.
    Value value = m_Apply ? m_From : m_Property.get(target);
    for (int lane = 0; lane < Value::length(); ++lane) {
        if ((m_Axes & (1U << lane)) != 0) {
            const float exact = share == 1 ? m_To[lane] : Lerp(m_From[lane], m_To[lane], share);
            value[lane] = m_Snapping ? std::round(exact) : exact;
        }
    }
    if (m_Apply) {
        Guard("tweened value", &target, [&] { m_Apply(value.x); });
    } else {
        m_Property.set(target, value);
    }
}

bool Tween::Seek(double seconds) {
    seconds -= m_Delay;
    if (seconds < 0) {
        return false;
    }
    Object& target = *m_Target;
    if (!m_Begun) {
        Begin(target);
    }
    const double loops = m_Seconds > 0 ? seconds / m_Seconds : 0;
    if (m_Seconds <= 0 || (m_Loops != kEndless && loops >= m_Loops)) {
        // An even number of yoyo loops finishes back at the start value.
        Apply(target, m_Yoyo && m_Loops % 2 == 0 ? 0 : 1);
        return true;
    }
    const auto loop = static_cast<std::int64_t>(loops);
    const auto progress = static_cast<float>(loops - static_cast<double>(loop));
    // At 0.5 seconds into loops of 0.4, loop is 1 and progress 0.25; with yoyo the ease is read at
    // 0.75, retracing the same curve.
    Apply(target, Eased(m_Ease, m_Yoyo && loop % 2 == 1 ? 1 - progress : progress));
    return false;
}

Sequence::Sequence(Object& owner) : m_Timeline(std::make_shared<detail::Timeline>()) {
    m_Timeline->owner = owner;
}

Sequence& Sequence::Append(Tween tween) {
    // Noted before the tween is added, because adding it can lengthen the timeline. Wait leaves
    // this time alone, so a Join after a Wait still starts with the last appended tween.
    m_LastAppendTime = m_Timeline->length;
    return Join(std::move(tween));
}

Sequence& Sequence::Wait(float seconds) {
    m_Timeline->length += seconds;
    return *this;
}

Sequence& Sequence::Call(Action action) {
    return CallAt(m_Timeline->length, std::move(action));
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(m_LastAppendTime, std::move(tween));
}

Sequence& Sequence::Insert(float time, Tween tween) {
    m_Timeline->Add({time, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::CallAt(float time, Action action) {
    m_Timeline->Add({time, std::nullopt, std::move(action)});
    return *this;
}

Sequence& Sequence::Repeat(int loops) {
    m_Timeline->loopsLeft = loops;
    m_Timeline->endless = m_Timeline->endless || loops == kEndless;
    return *this;
}

Sequence& Sequence::OnComplete(Action action) {
    m_Timeline->onComplete = std::move(action);
    return *this;
}

TweenHandle Sequence::Play() {
    // Gives the timeline away, so the sequence cannot be added to or played again.
    return World::Current().GetTweens().Play(std::move(m_Timeline));
}

void KillTweens(const Object& target) {
    World::Current().GetTweens().KillWhere([&](const Object* object) { return object == &target; });
}

void KillTweensUnder(const Node& node) {
    std::vector<const Object*> targets{&node};
    for (std::vector<const Node*> open{&node}; !open.empty();) {
        const Node* next = open.back();
        open.pop_back();
        for (const auto& component : next->Components()) {
            targets.push_back(component.get());
        }
        for (int i = 0; i < next->ChildCount(); ++i) {
            targets.push_back(open.emplace_back(&next->Child(i)));
        }
    }
    // Sorted for the binary search, which runs for every timeline's owner and every tween's
    // target.
    std::ranges::sort(targets);
    World::Current().GetTweens().KillWhere(
        [&](const Object* object) { return std::ranges::binary_search(targets, object); });
}

} // namespace vessimor
