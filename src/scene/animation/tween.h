// Tweens change a property over time, and sequences arrange them. Both are only descriptions until Play().
// They go on while their node is switched off, and end silently when their target is destroyed.
//
//     TweenScale(node, 1.2F, 0.1F).Yoyo(2).Play();
//     Sequence(*this).Append(TweenMove(node, goal, 0.4F)).Wait(0.1F).OnComplete([this] { Land(); }).Play();
#pragma once

#include "scene/animation/ease.h"
#include "scene/node.h"

namespace vessimor {

class Drawable;

namespace detail {
struct Timeline;
} // namespace detail

// As a number of loops.
inline constexpr int kEndless = -1;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    bool IsPlaying() const;
    // Stops where it is, without the completion.
    void Kill() const;
    // Jumps to the end, making every call that is still due. An endless one is left alone.
    void Complete() const;

    RoutineWait operator co_await() const;

private:
    std::weak_ptr<detail::Timeline> m_Timeline;
};

// The start value is read when the tween starts. While two tweens run on one property, the later one shows.
class [[nodiscard]] Tween {
public:
    using Value = glm::vec4;

    struct Property {
        Value (*get)(Object&) = nullptr;
        void (*set)(Object&, Value) = nullptr;
        float period = 0; // for a value that comes round again: the tween takes the shorter way
    };

    // Only the lanes whose bit is set in `axes` change.
    Tween(Object& target, Property property, unsigned axes, Value to, float seconds);
    Tween(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

    // Out-quad unless set.
    Tween& SetEase(Ease ease);
    Tween& Delay(float seconds);
    // The end value is added to the start value.
    Tween& Relative();
    // The time given is a speed, in units a second. Not for use in a sequence, which must know its length.
    Tween& SpeedBased();
    // Rounds to whole units.
    Tween& Snapping(bool snapping = true);
    Tween& Repeat(int loops);
    // Every second loop runs backwards: 2 is there and back.
    Tween& Yoyo(int loops);
    Tween& OnComplete(Action action);

    TweenHandle Play();

private:
    friend class Sequence;
    friend class TweenPlayer;
    friend struct detail::Timeline;

    float TotalSeconds() const;
    void Begin(Object& target);
    void Apply(Object& target, float share) const;
    // Shows the tween as it is that long after its start, and says whether it has ended.
    bool Seek(double seconds);

    Ref<Object> m_Target;
    Property m_Property;
    std::function<void(float)> m_Apply;
    Action m_OnComplete;
    Value m_From{0};
    Value m_To{0};
    float m_Seconds = 0;
    float m_Delay = 0;
    int m_Loops = 1;
    unsigned m_Axes = 0;
    Ease m_Ease = Ease::OutQuad;
    bool m_Relative = false;
    bool m_SpeedBased = false;
    bool m_Snapping = false;
    bool m_Yoyo = false;
    bool m_Begun = false;
};

// Lasts no longer than its owner, so its callbacks may capture it. A tween in it whose own target dies is skipped.
class [[nodiscard]] Sequence {
public:
    explicit Sequence(Object& owner);

    // After everything so far.
    Sequence& Append(Tween tween);
    Sequence& Wait(float seconds);
    Sequence& Call(Action action);

    // Starting together with what was appended last.
    Sequence& Join(Tween tween);

    // At a time from the start.
    Sequence& Insert(float time, Tween tween);
    Sequence& CallAt(float time, Action action);

    Sequence& Repeat(int loops);
    // An empty sequence completes too, in the next pass over the tweens.
    Sequence& OnComplete(Action action);

    TweenHandle Play();

private:
    std::shared_ptr<detail::Timeline> m_Timeline;
    float m_LastAppendTime = 0;
};

// Ends the tweens on that object, inside sequences too, and the sequences it owns. A node and each of its
// components are separate targets.
void KillTweens(const Object& target);
// The same for a node, all beneath it, and all their components.
void KillTweensUnder(const Node& node);

// In world space.
Tween TweenMove(Node& node, Vec3 to, float seconds);
Tween TweenMoveX(Node& node, float to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);

Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMoveX(Node& node, float to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);

Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);

// About z, the shorter way round.
Tween TweenRotate(Node& node, float degrees, float seconds);
// Through every degree on the way, so 720 is two full turns.
Tween TweenSpin(Node& node, float degrees, float seconds);
Tween TweenAngles(Node& node, Vec3 degrees, float seconds);

// The node's alpha fades everything beneath it; a drawable's is that of its own colour.
Tween TweenAlpha(Node& node, float to, float seconds);
Tween TweenAlpha(Drawable& drawable, float to, float seconds);

// Any other number.
Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

} // namespace vessimor
