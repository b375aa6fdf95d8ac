/*
 * Plays clips on a small dialog node and on a skeleton, and checks poses, transitions and events
 * at given times. The clip in leads to idle by itself, and idle leads to out once LEAVE is set;
 * the event at the end of out is counted in timesGone. Missing clips and sprites are expected as
 * logged faults, and a separate test samples the easing curves.
 */
#include "platform/log.h"
#include "scene/animation/animator.h"
#include "scene/animation/skeleton.h"
#include "scene/drawing/sprite_renderer.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        animator.On("gone", node, [this] { ++timesGone; });
    }

    Node& node = Root().AddChild("dialog");
    // Track values are added to this resting height of 50: in begins at 50 + 100 = 150 and out
    // ends at 50 - 100 = -50.
    Node& body = node.AddChild("body", {0, 50});
    Animator& animator = node.Add<Animator>(ClipSet{
        .clips =
            {{.name = "in", .length = 0.5F, .tracks = {{"body", Channel::Y, {{0, 100}, {0.5F, 0}}}}, .next = "idle"},
             {.name = "idle", .length = 1, .loop = true},
             {.name = "out",
              .length = 0.5F,
              .tracks = {{"body", Channel::Y, {{0, 0}, {0.5F, -100}}}},
              .events = {{0.5F, "gone"}}}},
        .transitions = {{"idle", "out", "LEAVE"}},
    });
    int timesGone = 0;
};

TEST_F(AnimatorTest, AParameterLeadsToTheEndEventOnceWithoutDrawing) {
    world.SetShowsDecoration(false);
    EXPECT_EQ(body.LocalPosition().y, 150);
    // Set while in is still playing, but the transition starts from idle. So in runs its 0.5
    // seconds first and the event comes after about one second, which is why 0.9 is too early.
    animator.SetBool("LEAVE", true);
    Wait(0.9F);
    EXPECT_EQ(timesGone, 0);
    Wait(2);
    EXPECT_EQ(timesGone, 1);
    EXPECT_EQ(body.LocalPosition().y, -50);
}

TEST_F(AnimatorTest, SwitchingOffDropsParametersAndPendingEvents) {
    animator.SetBool("LEAVE", true);
    Wait(0.9F);
    // The clip out is under way and its event is about 0.1 seconds off. Had LEAVE survived, the
    // animator would go from idle to out again after the restart and count one.
    node.SetActive(false);
    node.SetActive(true);
    Wait(2);
    EXPECT_EQ(timesGone, 0);
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_EQ(body.LocalPosition().y, 50);
}

TEST_F(AnimatorTest, AMissingClipIsAFault) {
    animator.Play("dance");
    EXPECT_EQ(TakeFaults().size(), 1U);
    // The unknown name leaves the running clip alone.
    EXPECT_EQ(animator.CurrentClip(), "in");
}

TEST_F(AnimatorTest, ASkeletonsBonesAreInFrontByOrderAtAnyDepthAndMoveWithTheirParents) {
    Node& figure = Root().AddChild("figure", {0, 0}, 3);
    const Bone bones[]{
        {.name = "trunk", .sprite = "NONE", .order = 1},
        {.name = "arm", .parent = "trunk", .sprite = "NONE", .joint = {10, 0}, .order = 0},
        {.name = "hand", .parent = "arm", .sprite = "NONE", .joint = {5, 0}, .order = 2},
    };
    BuildSkeleton(figure, bones,
                  {{{.name = "wave", .length = 0.5F, .tracks = {{"arm", Channel::Rotation, {{0, 0}, {0.5F, 90}}}}}}});
    const Node& hand = *figure.Find("hand");
    EXPECT_EQ(hand.Parent()->Name(), "arm");
    // A smaller z is further in front. The order alone decides it: arm 0, trunk 1, hand 2,
    // although the hand hangs from the arm.
    EXPECT_GT(figure.Find("arm")->Position().z, figure.Find("trunk")->Position().z);
    EXPECT_GT(figure.Find("trunk")->Position().z, hand.Position().z);
    EXPECT_LT(Length(Vec2(hand.Position()) - Vec2{15, 0}), 1e-4);
    Wait(0.5F);
    // The joints first add up to 10 + 5 = 15. With the arm turned by 90 degrees about its joint at
    // (10, 0), the hand's 5 points upwards, giving (10, 5).
    EXPECT_LT(Length(Vec2(hand.Position()) - Vec2{10, 5}), 1e-4);
}

TEST_F(AnimatorTest, AMissingSpriteIsAFaultButNoneAndNothingDrawNothing) {
    // An empty name and NONE, with or without a folder, mean no sprite on purpose and stay silent;
    // only the last name is logged.
    const std::pair<const char*, bool> names[]{
        {"", false}, {"NONE", false}, {"theme/NONE", false}, {"theme/white", true}, {"theme/nothing", false}};
    for (const auto& [name, found] : names) {
        const SpriteRenderer& sprite = AddSprite(node, name, name);
        EXPECT_EQ(sprite.GetSprite() != nullptr, found) << name;
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("theme/nothing")));
}

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    // Covers the shapes declared before Ease::Hold, which is itself left out.
    for (int ease = 0; ease < static_cast<int>(Ease::Hold); ++ease) {
        float last = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
            // Since last begins at 0, the first sample also has to lie near zero. After that a
            // thousandth of the time may change the value by at most 0.05.
            ASSERT_NEAR(value, last, 0.05) << "ease " << ease << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

} // namespace
} // namespace vessimor
