/*
 * Checks the order of phases within one world step, the size of a camera's view, which target a
 * press reaches and what a veil hides. Witness and Painting write into a journal as the world
 * calls them, and the tests compare it after stepping with drawing on or off. Presses are given in
 * world units and turned into screen positions by the camera, so the tests do not depend on the
 * window's size.
 */
#include "support/world_test.h"
#include "platform/current.h"
#include "platform/input/input_event.h"
#include "scene/animation/animator.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/drawable.h"
#include "scene/input/input.h"
#include "scene/input/pointer_target.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAreArray;

// Takes a part in every phase of the step it was set up before, and writes down when each comes.
class Witness : public Drawable {
public:
    explicit Witness(Journal& journal) : m_Journal(journal) {}

private:
    // Both arguments are taken by value so that they live in the routine's frame across the wait.
    Routine Co_Wait(RoutineWait wait, std::string what) {
        co_await std::move(wait);
        m_Journal.push_back(std::move(what));
    }

    // The end-of-frame wait is deliberately set up before the others that come earlier in a step:
    // the order in the journal must come from the phases, not from the order of these calls.
    void OnCreate() override {
        CurrentInput().OnText.Subscribe(*this, [this](const std::string&) { m_Journal.emplace_back("input"); });
        StartRoutine(Co_Wait(EndOfFrame(), "end of frame"));
        StartRoutine(Co_Wait(NextStep(), "routine"));
        CallAfter(0, [this] { m_Journal.emplace_back("delayed call"); });
        // Lasts exactly one step, so it completes in the first step it runs.
        TweenValue(*this, 0, 1, kStepSeconds, [](float) {
        }).OnComplete([this] {
              m_Journal.emplace_back("tween");
          }).Play();
        // The clip is never told to play, yet its event at time 0 is heard in the first step.
        auto& animator = GetNode().Add<Animator>(ClipSet{{{.name = "pop", .length = 1, .events = {{0, "pop"}}}}});
        animator.On("pop", *this, [this] { m_Journal.emplace_back("animator"); });
    }

    void OnStart() override { m_Journal.emplace_back("start"); }

    void OnUpdate() override {
        m_Journal.emplace_back("update");
        // Destruction waits until the step is over, so the later phases still reach this component
        // and "destroy" is the last entry. It also means that a witness lives for one step only.
        GetNode().Destroy();
    }

    void OnDestroy() override { m_Journal.emplace_back("destroy"); }

    void Draw(Canvas& /*canvas*/) const override { m_Journal.emplace_back("draw"); }

    Journal& m_Journal;
};

// Writes down that it was drawn, or readied in place of drawing.
class Painting : public Drawable {
public:
    explicit Painting(Journal& journal) : m_Journal(journal) {}

private:
    void Draw(Canvas& /*canvas*/) const override { m_Journal.emplace_back("draw"); }
    void Prepare(const Canvas& /*canvas*/) const override { m_Journal.emplace_back("prepare"); }

    Journal& m_Journal;
};

class Frames : public WorldTest {
protected:
    // A member of the derived fixture goes before the base does, so a component used here must not
    // write while the fixture is torn down. Witness is gone by the end of its step, and Painting
    // writes only when drawn or readied.
    Journal journal;
};

TEST_F(Frames, OneStepRunsItsPhasesInOrderAndOnlyDrawingMayBeLeftOut) {
    Root().AddChild("eye").Add<Camera>(Vec2{10, 10}, std::initializer_list<Layer>{Layer::World});
    for (const bool draw : {true, false}) {
        // Each pass needs its own, as the last one has destroyed itself.
        Root().AddChild("witness").Add<Witness>(journal);
        world.Send({.type = InputEvent::Type::Text, .text = "a"});
        world.Step(draw);
        if (draw) {
            CurrentRenderer().EndFrame();
        }
        Journal expected{"input", "start",    "update", "routine",      "delayed call",
                         "tween", "animator", "draw",   "end of frame", "destroy"};
        if (!draw) {
            // Leaving out drawing removes this one entry; the end of the frame still comes.
            std::erase(expected, "draw");
        }
        EXPECT_THAT(std::exchange(journal, {}), ElementsAreArray(expected)) << "drawn: " << draw;
    }
}

// The canvas always holds 640 x 1136 units and grows along whichever side the window has to spare.
TEST(Screen, TheCanvasGrowsInWidthOrHeightToFillTheWindow) {
    struct Case {
        IVec2 window;
        Vec2 view;
    };
    // The scale is the smaller of the two ratios of window to canvas. For 720 x 1200 these are
    // 1.125 and 1.056, so the height fits and the width is 720 / 1.056 = 681.6. For 1080 x 2400
    // the width fits at 1.6875, and the height is 2400 / 1.6875 = 1422.2.
    const Case cases[]{
        {{640, 1136}, {640, 1136}}, {{720, 1200}, {681.6F, 1136}},  {{1280, 1136}, {1280, 1136}},
        {{320, 1136}, {640, 2272}}, {{1080, 2400}, {640, 1422.2F}},
    };
    for (const Case& test : cases) {
        Devices devices({.frameSize = test.window});
        const World world(devices);
        const auto& camera =
            world.SceneRoot().AddChild("canvas").Add<Camera>(Vec2{640, 1136}, std::initializer_list<Layer>{Layer::UI});
        EXPECT_NEAR(camera.ViewSize().x, test.view.x, 0.1) << test.window.x << "x" << test.window.y;
        EXPECT_NEAR(camera.ViewSize().y, test.view.y, 0.1) << test.window.x << "x" << test.window.y;
    }
}

// What is drawn last is nearest and takes the press: the deeper group, then the smaller z, then the later in the tree.
TEST_F(Frames, APressGoesToTheNearestTarget) {
    const Camera& camera = Root().AddChild("eye").Add<Camera>(Vec2{10, 10}, std::initializer_list<Layer>{Layer::World});
    // The targets share one place and size, so the point (1, 1) lies in each of them and only the
    // order decides.
    const auto addTarget = [this](const char* name, float z) -> PointerTarget& {
        return Root().AddChild(name, {0, 0}, z).Add<PointerTarget>(Vec2{4, 4});
    };
    PointerTarget& deep = addTarget("deep", 5);
    PointerTarget& near = addTarget("near", -1);
    PointerTarget& first = addTarget("first", 0);
    addTarget("second", 0);
    const auto nearest = [&camera] {
        const PointerTarget* target = Input::TargetAt(camera.WorldToScreen({1, 1}));
        return target != nullptr ? target->GetNode().Name() : "nothing";
    };
    // By z alone "deep" would be the farthest of the four, at 5; the depth of its group outweighs
    // that.
    deep.GetNode().Add<DrawGroup>().SetDepth(1);
    EXPECT_EQ(nearest(), "deep");
    // A disabled component or an inactive node is passed over, and the press falls to the next in
    // order.
    deep.SetEnabled(false);
    EXPECT_EQ(nearest(), "near");
    near.GetNode().SetActive(false);
    EXPECT_EQ(nearest(), "second");
    // Giving a node the parent it already has moves it to the end of the children, so "first" now
    // comes after "second" at the same z.
    first.GetNode().SetParent(Root());
    EXPECT_EQ(nearest(), "first");
}

// While the veil is opaque the frame is its colour alone, nothing beneath is drawn, only readied, and a press that
// begins goes nowhere.
TEST_F(Frames, AnOpaqueVeilHidesTheSceneAndTakesNoPresses) {
    const Camera& camera = Root().AddChild("eye").Add<Camera>(Vec2{10, 10}, std::initializer_list<Layer>{Layer::World});
    Node& thing = Root().AddChild("thing");
    thing.Add<Painting>(journal);
    auto& target = thing.Add<PointerTarget>(Vec2{4, 4});
    int presses = 0;
    target.OnPress.Subscribe(target, [&presses](const PointerEvent&) { ++presses; });
    // Goes down and up at the same point, then steps once without asking for a drawn frame.
    const auto press = [&] {
        world.Send({.type = InputEvent::Type::PointerDown, .position = camera.WorldToScreen({1, 1})});
        world.Send({.type = InputEvent::Type::PointerUp, .position = camera.WorldToScreen({1, 1})});
        world.Step();
    };
    constexpr Color kVeil = Rgb(0x204080);
    world.SetVeil(kVeil, nullptr);
    journal.clear();
    world.Step(true);
    press();
    // Exactly one entry: the drawn step readied the painting, and the step inside the press added
    // nothing.
    EXPECT_THAT(journal, ElementsAreArray({"prepare"}));
    EXPECT_EQ(presses, 0);
    const Image frame = CurrentRenderer().ReadPixels();
    // The first three bytes are the red, green and blue of the first pixel, which must be the
    // veil's own, unmixed.
    EXPECT_THAT(std::vector(frame.pixels.begin(), frame.pixels.begin() + 3), ElementsAreArray({0x20, 0x40, 0x80}));

    world.SetVeil(Color{kVeil.r, kVeil.g, kVeil.b, 0.5F}, nullptr);
    world.Step(true);
    press();
    // The journal still holds the earlier "prepare", so the check is only that a draw has been
    // added.
    EXPECT_THAT(journal, testing::Contains("draw")) << "a translucent veil shows what is beneath";
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace vessimor
