/*
 * Checks two helpers that adapt the interface to its surroundings: one lets an anchored widget
 * drift sideways, the other chooses whether a canvas camera keeps its height or its width.
 */
#include "presentation/widgets/fitting.h"
#include "scene/drawing/camera.h"
#include "support/world_test.h"
#include "ui/layout.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

using FittingTest = WorldTest;

TEST_F(FittingTest, AWidgetDriftsFromWhereItsAnchorLeftIt) {
    Node& cloud = AddAnchor(AddCanvas(Root()).GetNode(), "cloud", kTop);
    auto& drift = cloud.Add<UITweener>(UITweener::Motion{.property = UITweener::Property::Position});
    // The tween is off at first and is left to WidgetAutoSize, which sets it moving only after a
    // pause: x is still 0 after 0.4 seconds.
    drift.SetEnabled(false);
    auto& sizer = cloud.Add<WidgetAutoSize>();
    sizer.LoopTween = drift;
    sizer.MoveX = 40;
    Wait(0.4F);
    EXPECT_EQ(cloud.LocalPosition().x, 0);
    Wait(1.2F);
    // MoveX is added to the place the anchor chose, so x goes from 0 to 40 while y stays at 568.
    EXPECT_LT(Length(cloud.LocalPosition() - Vec3{40, 568, 0}), 0.01);
}

TEST_F(FittingTest, TheCanvasFitsItsHeightOnlyOnListedShapes) {
    Camera& listed = AddCanvas(Root());
    // The lists differ only in 3 by 5. That entry makes the first camera keep the canvas height
    // while the other keeps the width.
    listed.GetNode().Add<FitController>(std::vector<Vec2>{{3, 4}, {3, 5}});
    Camera& other = AddCanvas(Root());
    other.GetNode().Add<FitController>(std::vector<Vec2>{{3, 4}});
    EXPECT_FLOAT_EQ(listed.ViewSize().y, kCanvasSize.y);
    EXPECT_FLOAT_EQ(other.ViewSize().x, kCanvasSize.x);
}

} // namespace
} // namespace vessimor
