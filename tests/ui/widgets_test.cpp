/*
 * Checks the widgets by what they do to the drawn frame, to their own state and to the clicks a
 * test collects. Each test builds its widgets on one canvas and speaks in canvas units, with y
 * upwards; Pixel turns these into frame pixels, where y runs down, for taps and reads. Animation
 * moves on as the world steps, not in real time, which is why the tests wait before they read a
 * scale or an offset.
 */
#include "harness/pointer.h"
#include "platform/current.h"
#include "platform/log.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/input/input.h"
#include "support/world_test.h"
#include "ui/theme.h"
#include "ui/ui_label.h"
#include "ui/ui_mask.h"
#include "ui/ui_scroll_view.h"

#include <glm/common.hpp>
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
            // Four bytes a pixel, red first, row after row: in a frame 720 wide, pixel (10, 2)
            // starts at (2 * 720 + 10) * 4 = 5800.
            reds.push_back(frame.pixels.at(static_cast<std::size_t>(pixel.y * frame.size.x + pixel.x) * 4));
        }
        return reds;
    }

    // The canvas rectangle around the pixels of the frame that are brighter in red than the backdrop ever is.
    Rect LitArea() {
        world.Draw();
        const Image frame = CurrentRenderer().ReadPixels();
        CurrentRenderer().EndFrame();
        // Starts inside out, so the first lit pixel sets both corners; with none lit it stays that
        // way and its size is negative.
        Rect lit{Vec2{1e9F}, Vec2{-1e9F}};
        for (int y = 0; y < frame.size.y; ++y) {
            for (int x = 0; x < frame.size.x; ++x) {
                if (frame.pixels.at(frame.Offset({x, y})) > 128) {
                    const Vec2 point = camera.ScreenToWorld({x, y});
                    lit = {glm::min(lit.min, point), glm::max(lit.max, point)};
                }
            }
        }
        return lit;
    }

    void Send(InputEvent::Type type, Vec2 point) {
        world.Send({.type = type, .position = Pixel(point)});
        Step();
    }

    // Must stay above canvas, which is taken from it: members are initialised in the order of
    // declaration.
    Camera& camera = AddCanvas(Root());
    Node& canvas = camera.GetNode();
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, APressGoesToTheNearestThingUnderIt) {
    AddNotingButton(AddPanel(canvas, "dialog", 10).GetNode(), "near", {0, 0});
    AddNotingButton(canvas, "far", {80, 0});
    Node& dimmer = AddDimmer(AddPanel(canvas, "between", 9).GetNode()).GetNode();
    // x = 40 lies on both buttons, near from -50 to 50 and far from 30 to 130, and the panel with
    // the higher number wins. At x = 100 only far is hit, but the dimmer at 9 takes the press
    // until it is switched off.
    TapAt(Pixel({40, 0}));
    TapAt(Pixel({100, 0}));
    dimmer.SetActive(false);
    TapAt(Pixel({100, 0}));
    DragThrough({Pixel({100, 0}), Pixel({0, 0})});
    TapAt(Pixel({0, 0}), true);
    EXPECT_THAT(clicks, ElementsAre("near", "far"));
}

TEST_F(WidgetTest, AButtonSinksWhileHeldAndTheReleaseGoesToItWhereverTheFingerIs) {
    UIButton& button = AddNotingButton(canvas, "button", {0, 0});
    AddNotingButton(canvas, "beside", {100, 0});
    std::vector<std::string> heard;
    for (const char* name : {"button", "beside"}) {
        auto& target = canvas.Find(name)->Get<UIButton>();
        const auto note = [&heard, name](const char* what) {
            return [&heard, name, what](const PointerEvent&) { heard.push_back(std::string(what) + " " + name); };
        };
        target.OnPress.Subscribe(target, note("press"));
        target.OnEnter.Subscribe(target, note("enter"));
        target.OnExit.Subscribe(target, note("exit"));
        target.OnRelease.Subscribe(target, note("release"));
    }
    Send(InputEvent::Type::PointerDown, {0, 0});
    Wait(0.3F);
    EXPECT_LT(button.Face().Scale().x, 0.95F);
    Send(InputEvent::Type::PointerMove, {100, 0});
    EXPECT_LT(button.Face().Scale().x, 0.95F) << "it stays down while the finger is away";
    Send(InputEvent::Type::PointerUp, {100, 0});
    Wait(0.3F);
    EXPECT_EQ(button.Face().Scale().x, 1);
    // Enter and exit follow the finger, while the release stays with the button that was pressed.
    // As the finger had left it by then, neither button counts a click.
    EXPECT_THAT(heard, ElementsAre("enter button", "press button", "exit button", "enter beside", "release button"));
    EXPECT_THAT(clicks, ElementsAre());

    button.SetInteractable(false);
    Send(InputEvent::Type::PointerDown, {0, 0});
    Wait(0.3F);
    EXPECT_EQ(button.Face().Scale().x, 1);
    Send(InputEvent::Type::PointerUp, {0, 0});
}

TEST_F(WidgetTest, TextWrapsAndShrinksIntoItsBox) {
    // One long word can only shrink; a sentence breaks into lines first.
    const std::pair<const char*, float> texts[]{{"Geschwindigkeitsbegrenzungen", 0},
                                                {"보석을 모두 모아서 승리하세요 보석을 모두 모아서", 40}};
    for (const auto& [text, tallerThan] : texts) {
        Node& line = AddLabel(canvas, "line", text, TextStyle{.size = 40}, {0, 300}, 200).GetNode();
        const Rect lit = LitArea();
        EXPECT_LE(lit.Size().x, 204) << text;
        EXPECT_GT(lit.Size().x, 100) << text;
        // LitArea measures the whole frame, so each text has to be gone before the next is drawn;
        // DestroyNow does it without a step.
        line.DestroyNow();

        Node& paragraph = AddParagraph(canvas, "paragraph", text, TextStyle{.size = 40}, {0, 0}, {160, 90}).GetNode();
        const Rect boxed = LitArea();
        EXPECT_LE(boxed.Size().x, 164) << text;
        EXPECT_LE(boxed.Size().y, 94) << text;
        // The word only has to be there. For the sentence, a height above 40, the size of the
        // text, shows that it took more than one line.
        EXPECT_GT(boxed.Size().y, tallerThan) << text;
        paragraph.DestroyNow();
    }
}

TEST_F(WidgetTest, TheCanvasGrowsToTheWindowAndAnchorsFollowItsEdges) {
    const Node& corner = AddAnchor(canvas, "corner", kTopRight);
    EXPECT_LT(Length(Pixel(Vec2(corner.Position())) - Vec2{720, 0}), 0.01);
    EXPECT_NEAR(CanvasRect(canvas).Size().y, 1136, 0.01);
    EXPECT_NEAR(CanvasRect(canvas).Size().x, 1136 * 0.6, 0.01);
}

// A pool parks what it takes back outside any canvas, switched off; there a resize must leave it be.
TEST_F(WidgetTest, AParkedAnchorAndStretchWaitOutAResizeAndFitWhenShownAgain) {
    Node& pool = Root().AddChild("Pool");
    Node& corner = AddAnchor(canvas, "corner", kTopRight);
    Node& band = AddImage(canvas, "band", "").GetNode();
    band.Add<UIStretch>(Vec2{1, 0}, Vec2{0, 50});
    for (Node* parked : {&corner, &band}) {
        // Switched off before it leaves the canvas, and below put back before it is switched on,
        // so neither is ever active without a canvas to measure.
        parked->SetActive(false);
        parked->SetParent(pool);
    }
    devices.ResizeFrame({400, 1000});
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre());
    for (Node* shown : {&corner, &band}) {
        shown->SetParent(canvas);
        shown->SetActive(true);
    }
    // No step has run since they were shown, so being shown has to refit them at once.
    EXPECT_LT(Length(Pixel(Vec2(corner.Position())) - Vec2{400, 0}), 0.01);
    EXPECT_NEAR(band.Get<SpriteRenderer>().Size().x, CanvasRect(canvas).Size().x, 0.01);
}

TEST_F(WidgetTest, DrawingFollowsDepthFillClipAndHoles) {
    UIMask& mask = AddMask(AddPanel(canvas, "front", 1).GetNode(), "mask", kBlack);
    mask.SetHoles({Rect::Around({0, 0}, {600, 100})});
    DrawGroup& window = AddPanel(canvas, "window", 0);
    window.SetClip(Rect{{-100, -200}, {200, 200}});
    AddImage(window.GetNode(), "gauge", "theme/white", {0, 0}, Vec2{400, 400}).SetFill(0.5F);
    const int behind = RedAt({{250, 0}}).front();
    // The gauge is filled from x = -200 to 0, the clip starts at x = -100 and the hole ends at y =
    // 50. So (-50, 0) is white, (50, 0) is unfilled, (-150, 0) is clipped, and (-50, 100) is white
    // under the black mask.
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
    // Twice as far as the finger went: the list coasts on after a drag of 150.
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
    // Six nodes serve a hundred rows: the view of 400 needs five of them 100 apart, from two above
    // the middle to two below.
    for (int i = 0; i < 6; ++i) {
        wrap.GetNode().AddChild("");
    }
    wrap.OnBindRow.Subscribe(wrap, [](Node& node, int row) { node.SetName(std::to_string(row)); });
    // A jump, one row on, then near either end: 2 needs rows 0 to 4 and 97 needs 95 to 99, the
    // last.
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
    // The limit of 4 counts bytes of UTF-8: one for a and three for 한, so z no longer fits.
    // Backspace then takes the whole character.
    EXPECT_EQ(field.Text(), "a한");
    PressKey("Backspace");
    PressKey("Return");
    type("y");
    EXPECT_EQ(field.Text(), "a");
}

} // namespace
} // namespace vessimor
