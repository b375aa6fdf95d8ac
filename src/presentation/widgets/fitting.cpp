/*
 * Each component here adjusts a node from its update or creation hook. WidgetAutoSize,
 * AutoSpritePivot and WaterPivot count time in steps of kStepSeconds and disable themselves when
 * done, FitController acts once at creation, and Follow keeps going.
 */
#include "presentation/widgets/fitting.h"

#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/world.h"
#include "ui/layout.h"
#include "ui/ui_tweener.h"

#include <algorithm>

namespace vessimor {

void WidgetAutoSize::OnUpdate() {
    DelayTime -= kStepSeconds;
    if (DelayTime <= 0) {
        ChangeMode();
    }
}

void WidgetAutoSize::ChangeMode() {
    // The layout parts go off before the tweens come on, so that the two do not both place the
    // node.
    if (auto* anchor = GetNode().TryGet<UIAnchor>()) {
        anchor->SetEnabled(false);
    }
    if (auto* stretch = GetNode().TryGet<UIStretch>()) {
        stretch->SetEnabled(false);
    }
    SetEnabled(false);
    for (const Ref<UITweener>& tweener : tween) {
        tweener->SetEnabled(true);
    }
    if (LoopTween) {
        // The resting place is known only now, after layout. From {100, 20} with a MoveX of 30,
        // the tween runs to {130, 20}.
        const Vec2 rest(GetNode().LocalPosition());
        LoopTween->Settings().from = rest;
        LoopTween->Settings().to = rest + Vec2{MoveX, 0};
        LoopTween->SetEnabled(true);
    }
}

void FitController::OnCreate() {
    const Vec2 screen = World::Current().ScreenSize();
    const bool fitsHeight =
        std::ranges::any_of(m_ListPPI_Ratio, [screen](Vec2 shape) { return screen.x / screen.y == shape.x / shape.y; });
    GetNode().Get<Camera>().SetLeastView(fitsHeight ? Vec2{0, kCanvasSize.y} : Vec2{kCanvasSize.x, 0});
}

void AutoSpritePivot::OnUpdate() {
    constexpr float kFirstSecond = 0.1F;
    constexpr float kLastSecond = 1;
    EventTime += kStepSeconds;
    if (EventTime > kFirstSecond) {
        // A unit sprite reaches half its scale above its centre, so a pivot at height 3 needs a
        // scale of 6.
        Sprite->SetScale(2 * UpPivot->LocalPosition().y);
        SetEnabled(EventTime <= kLastSecond);
    }
}

WaterPivot::WaterPivot(SpriteRenderer& target) : TargetSprite(target) {}

void WaterPivot::OnUpdate() {
    EventTime -= kStepSeconds;
    GetNode().SetScale(TargetSprite->Size() * Vec2{1, 2});
    // The time is not reset, so enabling this again later gives just one more update.
    SetEnabled(EventTime >= 0);
}

void Follow::OnUpdate() {
    if (FollowObj) {
        GetNode().SetPosition(FollowObj->Position());
    }
}

} // namespace vessimor
