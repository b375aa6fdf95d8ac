/*
 * Plays small scenery motions as routines that alternate waits with tweens. Most actors ask
 * CanPlay and then hand their routine to Perform, which keeps the playing flag up until the
 * routine ends; the borrower of an effect goes by that effect's own state instead. The tweens are
 * started but not awaited, so the waits beside them must cover their lengths.
 */
#include "presentation/scenery/actors.h"

#include "platform/random.h"
#include "presentation/scenery/animation_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"
#include "ui/ui_tweener.h"

namespace vessimor {

bool WorldObjectAnimation::CanPlay() const {
    return !m_IsPlay && GetNode().IsActiveInHierarchy();
}

// The flag goes up before the routine starts, so another call finds CanPlay false even while the
// first is only waiting.
void WorldObjectAnimation::Perform(Routine cycles) {
    m_IsPlay = true;
    StartRoutine(Co_Perform(std::move(cycles)));
}

// While IsLoop holds, the cycles do not finish by themselves, and the flag stays up until
// OnDisable clears it.
Routine WorldObjectAnimation::Co_Perform(Routine cycles) {
    co_await cycles;
    m_IsPlay = false;
}

void WorldObjectAnimation::PlayIfLooping() {
    if (IsLoop) {
        Actor();
    }
}

void PlacedActor::OnCreate() {
    m_StartPos = GetNode().LocalPosition();
}

// Moves are relative, so one cut off halfway would leave the node displaced. A zero start counts
// as not recorded, and the node then stays where it is.
void PlacedActor::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (m_StartPos != Vec3{0}) {
        GetNode().SetLocalPosition(m_StartPos);
    }
}

// Aims from where the node stands at this call, so an earlier move must have ended. From y 20 a
// height of 10 aims at 30; a height of -10 called too soon, at 25, would aim at 15 instead of 20.
void PlacedActor::MoveBy(float height, float seconds, bool snapping) const {
    TweenLocalMoveY(GetNode(), GetNode().LocalPosition().y + height, seconds).Snapping(snapping).Play();
}

void Spring::Actor() {
    if (CanPlay()) {
        Perform(Co_Squash());
    }
}

void Spring::OnCreate() {
    m_StartScale = GetNode().Scale();
}

void Spring::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (m_StartScale != Vec2{0}) {
        GetNode().SetScale(m_StartScale);
    }
}

// Each tween follows a wait of its own length, which lets the one before it end. With RepeatTime
// 0.2 the squash begins at 0.2 s and the stretch at 0.4 s, which is also when a single cycle ends.
Routine Spring::Co_Squash() {
    while (true) {
        for (const float scale : {MinScale, MaxScale}) {
            co_await Seconds(RepeatTime);
            TweenScaleY(GetNode(), scale, RepeatTime).Play();
        }
        if (!IsLoop) {
            break;
        }
        co_await Seconds(DelayTime);
    }
}

void Jump::Actor() {
    if (auto* spring = GetNode().TryGet<Spring>(); spring != nullptr && CanPlay()) {
        Perform(JumpActor(spring));
    }
}

// With the defaults of both actors, the spring is set off at 0.2 s, the rise begins at 0.6, the
// fall at 1.2, the spring goes again at 1.4 and the cycle ends with the fall at 1.8. RepeatTime
// must be at least twice the spring's, and UpMove must equal DownMove or a loop drifts in height.
Routine Jump::JumpActor(Ref<Spring> spring) {
    do {
        co_await Seconds(DelayTime);
        spring->Actor();
        co_await Seconds(2 * spring->RepeatTime);
        MoveBy(static_cast<float>(UpMove), RepeatTime, Snapping);
        co_await Seconds(RepeatTime);
        MoveBy(static_cast<float>(-DownMove), RepeatTime, Snapping);
        // The squash of the landing begins while it is still falling.
        co_await Seconds(RepeatTime - 2 * spring->RepeatTime);
        spring->Actor();
        co_await Seconds(2 * spring->RepeatTime);
    } while (IsLoop);
}

void Reverse::Actor() {
    if (CanPlay()) {
        Perform(ReverseActor());
    }
}

Routine Reverse::ReverseActor() {
    while (true) {
        co_await Seconds(RepeatTime);
        // The comparison with 180 is exact, so the previous turn must be over when the angle is
        // read; the wait above gives it that time.
        const Vec3 angles = GetNode().Angles();
        TweenAngles(GetNode(), {angles.x, angles.y == 180 ? 0 : 180, angles.z}, RepeatTime).Play();
        if (!IsLoop) {
            break;
        }
        co_await Seconds(DelayTime);
    }
}

void Rocking::Actor() {
    if (CanPlay()) {
        Perform(Co_Swing());
    }
}

Routine Rocking::Co_Swing() {
    do {
        co_await Seconds(DelayTime);
        for (const int degrees : {RotateZ_Min, RotateZ_Max}) {
            co_await Seconds(RepeatTime);
            TweenRotate(Terget ? *Terget : GetNode(), static_cast<float>(degrees), RepeatTime).Play();
        }
    } while (IsLoop);
}

// Runs when the manager makes an effect and again at its start; lists that are already filled are
// kept.
void MyTweenerActor::Init() {
    constexpr float kPingPongPause = 0.1F;
    if (Tweeners.empty()) {
        for (UITweener* tweener : GetNode().FindAllInChildren<UITweener>()) {
            Tweeners.emplace_back(tweener);
            tweener->SetEnabled(tweener->IsEnabled() && !IsPublicObj);
        }
        if (RepeatTime == -1 && !Tweeners.empty()) {
            // A ping-pong tween goes there and back, so a duration of 0.5 gives 0.5 * 2 + 0.1 =
            // 1.1 s.
            const UITweener::Motion& first = Tweeners.front()->Settings();
            RepeatTime =
                first.style == UITweener::Style::PingPong ? first.duration * 2 + kPingPongPause : first.duration;
        }
    }
    if (Sprites.empty()) {
        const auto found = GetNode().FindAllInChildren<SpriteRenderer>();
        Sprites.assign(found.begin(), found.end());
    }
}

// The parent changes first, so that the zeroed position and angles are relative to the new one.
// Actor applies Size afterwards, over the scale of 1.
void MyTweenerActor::MoveOnto(Node& parent) const {
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition({0, 0, 0});
    GetNode().SetAngles({0, 0, 0});
    GetNode().SetScale(1);
}

void MyTweenerActor::OnStart() {
    Init();
    WorldObjectAnimation::OnStart();
}

void MyTweenerActor::Actor() {
    if (CanPlay() && !Tweeners.empty() && !Sprites.empty()) {
        GetNode().SetScale(Size);
        Perform(ActorRepeat());
    }
}

Routine MyTweenerActor::ActorRepeat() {
    do {
        SetShown(true);
        co_await Seconds(RepeatTime);
    } while (IsLoop);
    SetShown(false);
}

void MyTweenerActor::SetShown(bool shown) const {
    for (const Ref<UITweener>& tweener : Tweeners) {
        tweener->SetEnabled(shown);
        tweener->ResetToBeginning();
    }
    for (const Ref<SpriteRenderer>& sprite : Sprites) {
        sprite->SetEnabled(shown);
    }
}

// Borrows before the base can set off a loop. A looping bob gets a copy of its own, so it does not
// keep the shared effect from others.
void Dounce::OnStart() {
    if (!Effect) {
        Effect = AnimationManager::BorrowEffect(EffectName, IsLoop ? &GetNode() : nullptr);
    }
    PlacedActor::OnStart();
}

float Dounce::DelayTime() const {
    return RandomStartDelay ? DecorRandom().Range(0.0F, m_DelayTime) : m_DelayTime;
}

void Dounce::Actor() {
    if (CanPlay() && RandomStartDelay) {
        StartRoutine(DelayActor());
    } else if (CanPlay()) {
        Perform(Co_Bob());
    }
}

Routine Dounce::DelayActor() {
    co_await Seconds(DecorRandom().Range(0.0F, RepeatTime + m_DelayTime));
    Perform(Co_Bob());
}

Routine Dounce::Co_Bob() {
    do {
        co_await Seconds(DelayTime());
        co_await Seconds(RepeatTime);
        MoveBy(static_cast<float>(-DownMove), RepeatTime, Snapping);
        co_await Seconds(RepeatTime);
        MoveBy(static_cast<float>(UpMove), RepeatTime, Snapping);
        EffectActor();
    } while (IsLoop);
}

// A shared effect may be busy with another borrower, and this rise then goes without it. Length
// and Size are set before Actor, which uses them, and the move comes first too, because CanPlay
// needs the effect active in the hierarchy.
void Dounce::EffectActor() const {
    if (!Effect || Effect->IsPlay()) {
        return;
    }
    Effect->RepeatTime = DelayTime() + RepeatTime;
    for (const Ref<UITweener>& tweener : Effect->Tweeners) {
        tweener->Settings().duration = Effect->RepeatTime;
    }
    Effect->Size = EffectSize;
    Effect->MoveOnto(GetNode());
    Effect->Actor();
}

// This actor does not call Perform, so the borrowed effect's flag tells whether it is playing.
bool EffectActpr::IsPlay() const {
    return AnimationActor ? AnimationActor->IsPlay() : m_IsPlay;
}

void EffectActpr::Init() {
    AnimationActor = AnimationManager::BorrowEffect(EffectName, IsLoop ? &GetNode() : nullptr);
    if (AnimationActor) {
        // A looping actor has borrowed a copy, so this cannot set the shared effect looping.
        AnimationActor->IsLoop = IsLoop;
    }
}

void EffectActpr::OnStart() {
    Init();
    WorldObjectAnimation::OnStart();
}

void EffectActpr::Actor() {
    if (AnimationActor && !AnimationActor->IsPlay()) {
        AnimationActor->MoveOnto(Pivot ? *Pivot : GetNode());
        AnimationActor->Actor();
    }
}

} // namespace vessimor
