/*
 * Flies collected pieces from the board to their goal slots and reports each arrival. The two
 * GetMissionItemAnim methods start a coroutine, Launch takes a flyer from the pool and raises the
 * slot's flight count, and Land gives the flyer back, lowers the count and calls the caller's
 * action. Every Launch needs its Land, or HasFlights stays true until the next MissionInit. Fish
 * move by tweens alone, while the other flights end in Co_Travel, which decides when they land.
 */
#include "shell/hud/goal_panel.h"

#include "core/kinds.h"
#include "core/object_pool.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "shell/hud/goal_item.h"
#include "shell/hud/hud_bursts.h"
#include "shell/hud/stele_mission.h"
#include "ui/layout.h"
#include "ui/ui_sprite.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kPooledFlyers = 40;
constexpr int kFlood = 10;       // flights on their way to one slot
constexpr int kFewestToDrop = 5; // the last few of a goal always fly
constexpr Vec2 kFlyerSize{72, 72};

// Progress along the curve, a step.
constexpr float kFirstSpeed = 0.02F;
constexpr float kSlowerPerFlight = 0.003F;
// Added to the speed on each step, not to the progress, so a flight starts gently and ends fast.
constexpr float kAcceleration = 0.01F * kStepSeconds;

// The lengths below are shares of half the canvas height and change with it.
constexpr float kHalfCanvas = kCanvasSize.y / 2;
constexpr float kCurveBulge = 0.9F * kHalfCanvas; // the curve leans towards the right edge
constexpr float kCrowHop = 0.117F * kHalfCanvas;
constexpr float kCreatureLift = 0.05F * kHalfCanvas;
constexpr float kPulseSeconds = 0.2F;

const Template PF_GetMissionItem{"PF_GetMissionItem", [](Node& node) { node.Add<UISprite>(); }};
const Template PF_GetMissionStele{"PF_GetMissionStele", SteleMission::Build};

void Show(Node& flyer, const std::string& sprite, Vec2 box) {
    auto& picture = flyer.Get<UISprite>();
    picture.SetSprite(sprite);
    picture.FitInto(box);
}

void Swell(Node& flyer) {
    TweenScale(flyer, 1.5F, kPulseSeconds).Yoyo(2).Play();
}

// The burst goes under the stele's parent, so it does not turn, grow or return to the pool with
// the stele.
void BreakOpen(Node& stele) {
    stele.Get<SteleMission>().ShowRotObj();
    PlayBurst(HudBurst::StelePieces, *stele.Parent(), stele.Position());
}

// A lizard or a crow swells where it stands, then makes straight for its slot.
void Leap(Node& flyer, Vec2 firstScale, Vec2 fullScale, Vec3 slot) {
    // The swelling takes 0.3 s and the shrinking 0.7 s, with the move running beside the latter.
    // Nobody waits for this sequence: Co_Travel keeps the time, and Land kills whatever is left of
    // it.
    flyer.SetScale(firstScale);
    Sequence(flyer)
        .Append(TweenScale(flyer, fullScale, 0.3F).SetEase(Ease::OutQuart))
        .Append(TweenScale(flyer, 0.5F, 0.7F))
        .Join(TweenMove(flyer, slot + Vec3{0, kCreatureLift, 0}, 0.6F))
        .Play();
}

} // namespace

void GoalPanel::OnStart() {
    // Only the plain flyers are made ahead; there is no such pool for steles here.
    ObjectPool::Instance().CreatePool(PF_GetMissionItem, kPooledFlyers);
}

void GoalPanel::GetMissionItemAnim(const GoalFlight& flight, MissionInfo& shown, Action arrived) {
    Slot& slot = m_ListGoalItem.at(flight.slot);
    if (slot.MissionCount > kFlood) {
        slot.MissionOnOff = !slot.MissionOnOff;
        // The flag flips with each flight in a flood. Starting from false, the first turns it to
        // true and flies, the second turns it back and is dropped. With fewer than five left to
        // collect, none is dropped.
        if (!slot.MissionOnOff && shown.count >= kFewestToDrop) {
            shown.count -= flight.amount;
            return;
        }
    }
    // The routine gets its own copy of the flight, since it runs on after the caller's reference
    // may be gone.
    StartRoutine(flight.kind == MissionKind::Fish ? Co_FlyFish({flight, std::move(arrived)})
                                                  : Co_FlyPiece({flight, std::move(arrived)}));
}

void GoalPanel::GetMissionItemAnim_Stele(const GoalFlight& flight, Action arrived) {
    StartRoutine(Co_FlyStele({flight, std::move(arrived)}));
}

Node& GoalPanel::Launch(const Flight& flight) {
    ++m_ListGoalItem.at(flight.slot).MissionCount;
    const Template& look = flight.steleType != 0 ? PF_GetMissionStele : PF_GetMissionItem;
    Node& flyer = ObjectPool::Instance().GetObject(look, *m_FlightRoot);
    // A reused flyer can still carry the tweens, turn and size of its last flight. The tweens go
    // first, or they could overwrite the values set below.
    KillTweens(flyer);
    const Ref<Camera> uiCamera = GetNode().FindInParents<Camera>();
    // The piece is seen by the match camera and the flyer by the one above this panel, so the
    // point is carried over from one view to the other.
    flyer.SetPosition({uiCamera->PointOver(*m_MatchCamera, Vec2(flight.from)), 0});
    flyer.SetRotation(0);
    flyer.SetScale(1);
    // For a stele this is only a start: Co_FlyStele replaces both the picture and its box.
    Show(flyer, GoalItem::GetMissionSpriteName(flight.kind), kFlyerSize);
    return flyer;
}

// The count drops before the action runs, so when the last flight arrives, the action already
// finds HasFlights false.
void GoalPanel::Land(Node& flyer, const Flight& flight) {
    KillTweens(flyer);
    ObjectPool::Instance().Restore(flyer);
    --m_ListGoalItem.at(flight.slot).MissionCount;
    flight.onArrival();
}

Routine GoalPanel::Co_FlyFish(Flight flight) {
    const Ref<Node> fish = Launch(flight);
    SoundManager::Instance().PlayEffect("fishMission", false, 0.7F);
    const Vec3 end = SlotPosition(flight.slot);
    // The picture faces right.
    const Vec2 facing{fish->Position().x > end.x ? -1 : 1, 1};
    fish->SetScale(facing * 1.2F);
    if (flight.pulse) {
        Swell(*fish);
        co_await Seconds(kPulseSeconds);
    }
    // The sizes are multiplied by `facing`, whose x is -1 when the slot lies to the left, so the
    // mirrored picture stays mirrored. Steady movement in x with a late rush in y bends the path:
    // the fish first swims sideways, then rises.
    co_await Sequence(*fish)
        .Append(TweenScale(*fish, facing * 2.5F, 0.4F))
        .Append(TweenScale(*fish, facing * 1.5F, 0.2F))
        .Append(TweenMoveX(*fish, end.x, 0.8F).SetEase(Ease::Linear))
        .Join(TweenMoveY(*fish, end.y, 0.8F).SetEase(Ease::InQuart))
        .Play();
    Land(*fish, flight);
}

Routine GoalPanel::Co_FlyPiece(Flight flight) {
    const Ref<Node> flyer = Launch(flight);
    // Worked out before the flight is moved away in the last line. Leaping creatures ignore
    // `pulse`.
    const bool leaps = flight.kind == MissionKind::Lizard || flight.kind == MissionKind::Crow;
    if (flight.kind == MissionKind::Lizard) {
        Leap(*flyer, {1.2F, 1}, {1.8F, 1.5F}, SlotPosition(flight.slot));
    } else if (flight.kind == MissionKind::Crow) {
        // The hop comes first, because both the leap and Co_Travel start from where the flyer then
        // stands.
        flyer->SetPosition(flyer->Position() + Vec3{0, kCrowHop, 0});
        Leap(*flyer, Vec2{1.2F}, Vec2{2.5F}, SlotPosition(flight.slot));
    } else if (flight.pulse) {
        Swell(*flyer);
        co_await Seconds(kPulseSeconds);
    }
    co_await Co_Travel(flyer, std::move(flight), !leaps);
}

Routine GoalPanel::Co_FlyStele(Flight flight) {
    const Ref<Node> stele = Launch(flight);
    Show(*stele, PanelSpriteName(PanelType::Stele, flight.steleType), kFlyerSize * 1.2F);
    if (flight.pulse) {
        TweenScale(*stele, 1.3F, kPulseSeconds).Play();
    }
    // Insert and CallAt count from the start of the sequence, so the stele swells and breaks open
    // at 0.4 s, while it is still shaking.
    co_await Sequence(*stele)
        .Append(TweenRotate(*stele, -10, 0.1F))
        .Append(TweenRotate(*stele, 10, 0.1F).Yoyo(6).SetEase(Ease::Linear))
        .Append(TweenRotate(*stele, 0, 0.1F))
        .Insert(0.4F, TweenScale(*stele, 3, 0.3F))
        .CallAt(0.4F, [stele] { BreakOpen(*stele); })
        .Play();
    if (flight.pulse) {
        TweenScale(*stele, 1.2F, kPulseSeconds).Play();
    }
    SoundManager::Instance().PlayEffect("object_down");
    co_await Co_Travel(stele, std::move(flight), true);
}

// Keeps the flight's time, and also moves the flyer unless a tween does.
Routine GoalPanel::Co_Travel(Ref<Node> flyer, Flight flight, bool alongCurve) {
    // Read only now, after any hop or pulse, so the curve begins where the flyer really is.
    const Vec3 start = flyer->Position();
    const Vec3 end = SlotPosition(flight.slot);
    const Vec3 middle{kCurveBulge, (start.y + end.y) / 2, 0};
    // Later pieces of a batch start slower, which spreads them out: sequence 0 begins at 0.02,
    // sequence 5 at 0.005, and from 7 on at 0. The acceleration is added outside the max, so even
    // those get going and the loop ends.
    float speed = std::max(0.0F, kFirstSpeed - kSlowerPerFlight * static_cast<float>(flight.sequence)) + kAcceleration;
    float progress = speed;
    while (progress <= 1) {
        if (alongCurve) {
            flyer->SetRotation(progress * 360);
            // Three blends make a quadratic curve that is pulled towards `middle` without touching
            // it; halfway along, the flyer is at a quarter of `start`, half of `middle` and a
            // quarter of `end`.
            flyer->SetPosition(Lerp(Lerp(start, middle, progress), Lerp(middle, end, progress), progress));
        }
        co_await NextStep();
        speed += kAcceleration;
        progress += speed;
    }
    Land(*flyer, flight);
}

} // namespace vessimor
