/*
 * Animates ground decorations with random timings, mostly by a routine that starts tweens and then
 * waits for them. The lava deals out blob and bubble pairs from a queue of free indexes, and each
 * pair returns to it when its sequence completes. The lotus and the jitter remember their position
 * at creation and go back to it on each enable, so an interrupted motion leaves no offset.
 */
#include "presentation/scenery/ground.h"

#include "platform/random.h"
#include "scene/animation/tween.h"
#include "scene/drawing/particle_system.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr float kBlobStartScale = 0.1F;
constexpr float kJitterSeconds = 1.2F;

float EitherSign() {
    return DecorRandom().Range(0, 2) == 0 ? -1 : 1;
}

} // namespace

// Every pair is free again after this. There must be a blob for each bubble, or at() throws.
void csEffLava::OnEnable() {
    m_availableIndexs.clear();
    for (std::size_t i = 0; i < LavaBubbles.size(); ++i) {
        m_availableIndexs.push_back(i);
        LavaUps.at(i)->SetActive(false);
        LavaBubbles[i]->SetActive(false);
    }
    StartRoutine(Run());
}

// The sequences must die too: a late completion would add an index that the next OnEnable has
// already put back, and one pair would then run twice at once.
void csEffLava::OnDisable() {
    StopAllRoutines();
    KillTweens(*this);
}

Routine csEffLava::Run() {
    while (true) {
        // With all pairs busy, no blob begins until one is returned. Taking from the front picks
        // the pair that has been free the longest.
        co_await Until([this] { return !m_availableIndexs.empty(); });
        RunLavaAnimation(m_availableIndexs.front());
        m_availableIndexs.pop_front();
        co_await Seconds(minDelay);
    }
}

// A pair is busy for one and a half times its runtime: at 1 s the blob swells for 1 s, then the
// bubble grows and fades for 0.5 s. With a minDelay of 0.2 it takes about 8 pairs to keep up that
// pace.
void csEffLava::RunLavaAnimation(std::size_t index) {
    const float runtime = DecorRandom().Range(minTime, maxTime);
    const float scale = DecorRandom().Range(minSize, maxSize);
    Node& blob = *LavaUps[index];
    Node& bubble = *LavaBubbles[index];
    blob.SetScale(kBlobStartScale);
    blob.SetActive(true);
    bubble.SetActive(false);
    bubble.SetScale(scale);
    Sequence(*this)
        .Append(TweenScale(blob, scale, runtime).SetEase(Ease::Linear))
        .Call([this, index, runtime] {
            LavaUps[index]->SetActive(false);
            LavaBubbles[index]->SetActive(true);
            RunAlphaTween(index, runtime / 2);
        })
        .Append(TweenScale(bubble, scale * bubbleScale, runtime / 2))
        .OnComplete([this, index] { m_availableIndexs.push_back(index); })
        .Play();
}

// A bubble keeps the fade that it was given the first time.
void csEffLava::RunAlphaTween(std::size_t index, float runtime) const {
    Node& bubble = *LavaBubbles[index];
    if (bubble.TryGet<UITweener>() == nullptr) {
        bubble.Add<UITweener>(
            UITweener::Motion{.from = Vec2{1}, .to = Vec2{0}, .duration = runtime, .ease = Ease::Linear});
    }
    // The fade is kept between bubbles, so it has to be started over each time.
    bubble.Get<UITweener>().Restart();
}

void csLotusAnim::OnCreate() {
    defaultLocalPosition = GetNode().LocalPosition();
}

void csLotusAnim::OnEnable() {
    StopAllRoutines();
    // A tween left running would pull the node away from the position set next.
    KillTweens(GetNode());
    GetNode().SetLocalPosition(defaultLocalPosition);
    StartRoutine(RunMove());
}

// The second leg ends on the far side, and the next round starts there: from x 0 with a swing of 5
// it goes to 5, then -5, and then swings around -5.
Routine csLotusAnim::RunMove() {
    while (true) {
        const float duration = DecorRandom().Range(minTime, maxTime);
        const float range = DecorRandom().Range(minMoveRange, maxMoveRange);
        const float swing = range * EitherSign();
        const float x = GetNode().LocalPosition().x;
        Sequence(GetNode())
            .Append(TweenLocalMoveX(GetNode(), x + swing, duration).SetEase(Ease::InOutQuad))
            .Append(TweenLocalMoveX(GetNode(), x - swing, duration).SetEase(Ease::InOutQuad))
            .Play();
        // Covers both legs before x is read again, plus a rest of half to one and a half times
        // delay.
        co_await Seconds(2 * duration + DecorRandom().Range(0.5F * delay, 1.5F * delay));
    }
}

void csEffPlant::playEff() const {
    Ref<ParticleSystem>(GetNode().FindInChildren<ParticleSystem>())->Play();
}

CarShake::CarShake(Component& host, UITweener& shake) : m_Host(host), m_TweenPosition(shake) {}

void CarShake::OnStart() {
    m_Host->StartRoutine(Co_Toggle(this));
}

// Static and given a Ref, because it runs on the host and may outlive the car. The car is checked
// again after the wait, as it can go away in the meantime.
Routine CarShake::Co_Toggle(Ref<CarShake> car) {
    while (car) {
        co_await Seconds(DecorRandom().Range(car->min_TimeInterval, car->max_TimeInterval));
        if (car) {
            car->m_TweenPosition->SetEnabled(!car->m_TweenPosition->IsEnabled());
        }
    }
}

void Shake::OnCreate() {
    obj_pos = GetNode().LocalPosition();
}

void Shake::OnEnable() {
    StopAllRoutines();
    GetNode().SetLocalPosition(obj_pos);
    StartRoutine(Co_Jitter());
}

// Offsets are taken from the resting place, so they do not add up, and each axis is off by 1 to 2
// units either way. The extra step at the end lets the last offset show before the node returns.
Routine Shake::Co_Jitter() {
    for (int steps = StepsIn(kJitterSeconds); steps > 0; --steps) {
        co_await NextStep();
        const Vec3 size{DecorRandom().Range(1.0F, 2.0F), DecorRandom().Range(1.0F, 2.0F), 0};
        GetNode().SetLocalPosition(obj_pos + size * Vec3{EitherSign(), EitherSign(), 0});
    }
    co_await NextStep();
    GetNode().SetLocalPosition(obj_pos);
}

} // namespace vessimor
