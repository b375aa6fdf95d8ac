/*
 * Runs timed shows and a button animation on the stepped clock of the test world. A show hands out
 * its sequence as a routine, which some component has to run; the tests compare the nodes and the
 * end callback before and after the time the sequence should take.
 */
#include "presentation/widgets/animation_sequences.h"
#include "presentation/widgets/button_animation.h"
#include "scene/animation/animator.h"
#include "support/world_test.h"

namespace vessimor {
namespace {

using AnimationSequences = WorldTest;

TEST_F(AnimationSequences, ASkippedShowStillSwitchesItsNodesButDoesNotReportItsEnd) {
    auto& screen = Root().Add<EnhancedAnimationSequences>();
    auto& show = Root().AddInactiveChild("Show").Add<SimpleAnimationSequence>();
    Node& first = show.GetNode().AddChild("First");
    Node& second = show.GetNode().AddChild("Second");
    show.Animations = {{0, true, first}, {1, true, second}};
    int ends = 0;
    for (const bool skip : {false, true}) {
        // The routine runs on screen, which stays active, because show itself is inactive before
        // the start and switches itself off at the end.
        screen.StartRoutine(show.RunAnimation([&ends] { ++ends; }));
        // In the second round second is still active from the first, so the start has to switch it
        // off again.
        EXPECT_TRUE(first.IsActiveInHierarchy() && !second.IsActive());
        if (skip) {
            show.Deactive();
        }
        Wait(1.6F);
        EXPECT_TRUE(second.IsActive() && !show.GetNode().IsActive());
        // The first round brings the count to 1; the skipped one must leave it there.
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(AnimationSequences, TimedEventsTakeTheTimeTheyPromise) {
    auto& show = Root().Add<EnhancedAnimationSequences>();
    int heard = 0;
    show.Animations = {{0.5F, nullptr, {}, 0.5F},
                       {0, [&](const auto& arg) { heard = arg.arg_int; }, {.arg_int = 7}, 1}};
    bool ended = false;
    show.StartRoutine(show.RunAnimation([&ended] { ended = true; }));
    // Looks one step before the promised end and again right after it, so ending early fails as
    // well as ending late.
    Wait(show.GetAllDelay() - kStepSeconds);
    EXPECT_EQ(heard, 7);
    EXPECT_FALSE(ended);
    Step();
    EXPECT_TRUE(ended);
}

TEST_F(AnimationSequences, AButtonPopsOnceAndThenIdles) {
    ButtonAniManager::WasNoticeShown = [] { return false; };
    Node& button = Root().AddInactiveChild("Button");
    // The button is still inactive, so the flag is set before the animation first starts.
    ButtonAniManager::AddTo(button).button_pop = true;
    button.SetActive(true);
    Step();
    EXPECT_EQ(button.Get<Animator>().CurrentClip(), "BUTTON_POP");
    Wait(1);
    EXPECT_EQ(button.Get<Animator>().CurrentClip(), "IDLE_ANI");
}

} // namespace

} // namespace vessimor
