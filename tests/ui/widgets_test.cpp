#include "harness/pointer.h"
#include "platform/current.h"
#include "scene/drawing/camera.h"
#include "scene/input/input.h"
#include "support/world_test.h"
#include "ui/theme.h"
#include "ui/ui_mask.h"
#include "ui/ui_scroll_view.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAre;

class WidgetTest : public WorldTest {
protected:
    Vec2 Pixel(Vec2 point) const { return camera.WorldToScreen(point); }

    UIButton& AddNotingButton(Node& parent, const std::string& name, Vec2 position) {
        return AddButton(parent, name, position, {100, 100}, [this, name] { clicks.push_back(name); });
    }

    // The red of the frame at each of some points of the canvas.
    std::vector<int> RedAt(const std::vector<Vec2>& points) {
        world.Draw();
        const Image frame = CurrentRenderer().ReadPixels();
        CurrentRenderer().EndFrame();
        std::vector<int> reds;
        for (const Vec2 point : points) {
            const IVec2 pixel = Pixel(point);
            reds.push_back(frame.pixels.at(static_cast<std::size_t>(pixel.y * frame.size.x + pixel.x) * 4));
        }
        return reds;
    }

    Camera& camera = AddCanvas(Root());
    Node& canvas = camera.GetNode();
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, APressGoesToTheNearestThingUnderIt) {
    AddNotingButton(AddPanel(canvas, "dialog", 10).GetNode(), "near", {0, 0});
    AddNotingButton(canvas, "far", {80, 0});
    Node& dimmer = AddDimmer(AddPanel(canvas, "between", 9).GetNode()).GetNode();
    TapAt(Pixel({40, 0}));
    TapAt(Pixel({100, 0}));
    dimmer.SetActive(false);
    TapAt(Pixel({100, 0}));
    DragThrough({Pixel({100, 0}), Pixel({0, 0})});
    TapAt(Pixel({0, 0}), true);
    EXPECT_THAT(clicks, ElementsAre("near", "far"));
}

TEST_F(WidgetTest, TheCanvasGrowsToTheWindowAndAnchorsFollowItsEdges) {
    const Node& corner = AddAnchor(canvas, "corner", kTopRight);
    EXPECT_LT(Length(Pixel(Vec2(corner.Position())) - Vec2{720, 0}), 0.01);
    EXPECT_NEAR(CanvasRect(canvas).Size().y, 1136, 0.01);
    EXPECT_NEAR(CanvasRect(canvas).Size().x, 1136 * 0.6, 0.01);
}

TEST_F(WidgetTest, DrawingFollowsDepthFillClipAndHoles) {
    UIMask& mask = AddMask(AddPanel(canvas, "front", 1).GetNode(), "mask", kBlack);
    mask.SetHoles({Rect::Around({0, 0}, {600, 100})});
    DrawGroup& window = AddPanel(canvas, "window", 0);
    window.SetClip(Rect{{-100, -200}, {200, 200}});
    AddImage(window.GetNode(), "gauge", "theme/white", {0, 0}, Vec2{400, 400}).SetFill(0.5F);
    const int behind = RedAt({{250, 0}}).front();
    EXPECT_THAT(RedAt({{-50, 0}, {50, 0}, {-150, 0}, {-50, 100}}), ElementsAre(255, behind, behind, 0));

    AddNotingButton(canvas, "shown", {0, 0});
    AddNotingButton(canvas, "shaded", {0, 200});
    TapAt(Pixel({0, 0}));
    TapAt(Pixel({0, 200}));
    EXPECT_THAT(clicks, ElementsAre("shown"));
}

TEST_F(WidgetTest, AListScrollsFromItsButtonsCoastsAndSpringsBack) {
    UIScrollView& list = AddScrollView(canvas, "list", {0, 0}, {400, 400});
    list.SetRange(0, 5000);
    AddNotingButton(list.Content(), "row", {0, 0});
    AddNotingButton(list.Content(), "clipped", {0, -300});
    TapAt(Pixel({0, -300}));

    DragThrough({Pixel({0, 0}), Pixel({0, -150})});
    EXPECT_LT(list.Offset(), 0);
    Wait(2);
    EXPECT_EQ(list.Offset(), 0);

    DragThrough({Pixel({0, 0}), Pixel({0, 150})});
    Wait(4);
    EXPECT_GT(list.Offset(), 300);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_THAT(clicks, ElementsAre());

    TurnWheel(Pixel({0, 0}), 100);
    Wait(2);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(WidgetTest, AFewRowsCoverTheViewAnywhereInALongList) {
    UIScrollView& list = AddScrollView(canvas, "list", {0, 0}, {400, 400});
    list.SetRange(0, 9900);
    auto& wrap = list.Content().AddChild("rows").Add<UIWrapContent>(list, -100.0F, 100);
    for (int i = 0; i < 6; ++i) {
        wrap.GetNode().AddChild("");
    }
    wrap.OnBindRow.Subscribe(wrap, [](Node& node, int row) { node.SetName(std::to_string(row)); });
    for (const int middle : {50, 51, 2, 97}) {
        list.MoveTo(static_cast<float>(middle) * 100);
        Step();
        for (int row = middle - 2; row <= middle + 2; ++row) {
            const Node* node = wrap.GetNode().Find(std::to_string(row));
            ASSERT_NE(node, nullptr) << row;
            EXPECT_EQ(node->Position().y, (middle - row) * 100);
        }
    }
}

TEST_F(WidgetTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
    const UIInput& field = AddTextField(canvas, "name", {0, 0}, {200, 60}, UIInput::Accepts::Anything, 4);
    const auto type = [this](const char* text) {
        world.Send({.type = InputEvent::Type::Text, .text = text});
        Step();
    };
    type("x");
    TapAt(Pixel({0, 0}));
    type("a");
    type("한");
    type("z");
    EXPECT_EQ(field.Text(), "a한");
    PressKey("Backspace");
    PressKey("Return");
    type("y");
    EXPECT_EQ(field.Text(), "a");
}

} // namespace
} // namespace vessimor
