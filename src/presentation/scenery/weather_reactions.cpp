/*
 * Turns a change of weather into the motion of single decorations. Each class has an entry method
 * that takes the new weather, or just on or off, and adjusts the tween, particle system or frame
 * animation on its node. Much of the effect comes later, through delayed calls, tween callbacks or
 * a routine, so the entry methods return before the change shows. Weather that a class does not
 * handle leaves its current motion running.
 */
#include "presentation/scenery/weather_reactions.h"

#include "platform/random.h"
#include "scene/animation/frame_animation.h"
#include "scene/animation/tween.h"
#include "scene/drawing/particle_system.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr float kBatPauseSeconds = 1;
constexpr float kBatLandingSeconds = 1;
constexpr float kCandleDiesAfter = 10;
constexpr float kCandleRelitAfter = 4;
constexpr float kFlagTurnSeconds = 1;

bool IsSunOrRain(WeatherType type) {
    return type == WeatherType::Sun || type == WeatherType::Rain;
}

void AnimateOrRest(const Node& node, bool animate, const std::string& restSprite) {
    // The animation stops before the picture is set, so that no further frame replaces it.
    node.Get<FrameAnimation>().SetEnabled(animate);
    if (!animate) {
        node.Get<SpriteRenderer>().SetSprite(restSprite);
    }
}

void ShowAnimated(const Node& node, bool shown) {
    node.Get<SpriteRenderer>().SetEnabled(shown);
    node.Get<FrameAnimation>().SetEnabled(shown);
}

} // namespace

void RotAnim::OnCreate() {
    const UITweener::Motion& motion = GetNode().Get<UITweener>().Settings();
    // Taken before ChageWeather alters the tween: these values are the swing for the sun, and the
    // style is what Apply restores after a forced end.
    m_Basic = {motion.from.x, motion.to.x, motion.duration};
    m_Style = motion.style;
}

void RotAnim::ChageWeather(WeatherType type) {
    if (IsSunOrRain(type)) {
        // A looping tween would not end. Once lets it finish the current swing and switch itself
        // off, which is what Co_ApplyAfterSwing waits for.
        GetNode().Get<UITweener>().Settings().style = UITweener::Style::Once;
        m_Requested = type;
        StartRoutine(Co_ApplyAfterSwing());
    }
}

Routine RotAnim::Co_ApplyAfterSwing() {
    co_await Until([this] { return !GetNode().Get<UITweener>().IsEnabled(); });
    Apply();
}

void RotAnim::Apply() const {
    // OnEnable calls this too. Before the first request the tween keeps its own settings; later it
    // applies a request whose routine was cut off by switching the node off.
    if (!m_Requested) {
        return;
    }
    const Swing& swing = m_Requested == WeatherType::Rain ? m_Max : m_Basic;
    auto& tweener = GetNode().Get<UITweener>();
    tweener.Settings().from = Vec2{swing.from};
    tweener.Settings().to = Vec2{swing.to};
    tweener.Settings().duration = swing.seconds;
    tweener.Settings().style = m_Style;
    tweener.SetEnabled(true);
}

void BatAnim::WeatherChange(WeatherType type) {
    if (type == WeatherType::Rain) {
        CurrentPath = 0;
        m_Perched->Get<FrameAnimation>().SetEnabled(true);
        // The flying bat is put on the perch while still waiting, so TakeOff can swap the two
        // without a visible jump.
        GetNode().SetPosition(m_Perched->Position());
        CallAfter(kBatPauseSeconds, [this] { TakeOff(); });
    } else if (type == WeatherType::Sun) {
        CurrentPath = 0;
        GetNode().Get<FrameAnimation>().SetEnabled(true);
        CallAfter(kBatPauseSeconds, [this] { FlyBat(InPosition, [this] { Land(); }); });
    }
}

void BatAnim::TakeOff() {
    ShowAnimated(*m_Perched, false);
    ShowAnimated(GetNode(), true);
    FlyBat(OutPosition, [this] { GetNode().Get<FrameAnimation>().SetEnabled(false); });
}

void BatAnim::Land() {
    TweenMove(GetNode(), m_Perched->Position(), kBatLandingSeconds)
        .OnComplete([this] {
            // TakeOff left the perched bat's animation off, so this picture stays until the next
            // rain.
            m_Perched->Get<SpriteRenderer>().SetSprite(m_RestSprite);
            m_Perched->Get<SpriteRenderer>().SetEnabled(true);
            ShowAnimated(GetNode(), false);
        })
        .Play();
}

void BatAnim::FlyBat(const std::vector<MovePosition>& move, const Action& action) {
    // CurrentPath must be 0 before a flight starts, or legs are skipped. Two legs fly as 0 and 1,
    // then 2 meets the size and action runs; an empty list runs it at once.
    if (CurrentPath >= move.size()) {
        if (action) {
            action();
        }
        return;
    }
    const MovePosition& leg = move[CurrentPath++];
    Sequence(*this)
        .Append(TweenLocalMove(GetNode(), {leg.Vec, 0}, leg.Duration).SetEase(Ease::Linear))
        .Join(TweenScale(GetNode(), leg.Size, leg.Duration).SetEase(Ease::Linear))
        .OnComplete([this, move, action] { FlyBat(move, action); })
        .Play();
}

void CandleAnim::ChageWeather(WeatherType type) {
    if (type == WeatherType::Sun) {
        ChangeVel(0);
    } else if (type == WeatherType::Rain) {
        ChangeVel(2);
        CallAfter(kCandleDiesAfter, [this] { GetNode().Get<ParticleSystem>().Settings().loop = false; });
    } else if (type == WeatherType::Wind) {
        CallAfter(kCandleRelitAfter, [this] {
            auto& flame = GetNode().Get<ParticleSystem>();
            flame.Settings().loop = true;
            // A flame that has run out does not return through loop alone; it has to be played
            // again.
            flame.Play();
        });
    }
}

void CandleAnim::ChangeVel(float multiplier) const {
    // Replaces the pull rather than adding to it: a draught of 3 gives 6 in the rain and 0 in the
    // sun.
    GetNode().Get<ParticleSystem>().Settings().gravity.x = m_Draught * multiplier;
}

void ObjectAnim::ChagneWeather(bool onOff) const {
    AnimateOrRest(GetNode(), onOff, Idle);
}

void FlagAnim::ChagneWeather(WeatherType type, bool facesRight) {
    // A scale of -1 mirrors the flag, so a turn passes through zero width. It takes one second,
    // the shortest delay below, so the animation changes after it.
    TweenScale(GetNode(), Vec2{facesRight ? 1 : -1, 1}, kFlagTurnSeconds).Play();
    if (IsSunOrRain(type)) {
        CallAfter(DecorRandom().Range(1.0F, 2.5F),
                  [this, type] { AnimateOrRest(GetNode(), type == WeatherType::Rain, Idle); });
    }
}

} // namespace vessimor
