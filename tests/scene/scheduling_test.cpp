/*
 * Checks when routines, delayed calls, tweens and sequences resume, finish or are cut off. Actor's
 * routines and the tests' callbacks write notes stamped with the world's step count, so an
 * expectation such as "next@1" fixes the very step. The times follow from sixty steps a second:
 * 0.1 seconds is six steps. Most tests start something on the actor, step the world and compare
 * the journal.
 */
#include "platform/log.h"
#include "scene/animation/tween.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    std::vector<std::string> journal;
    // Set from what StartRoutine returns, so a routine can use it only after its first wait.
    RoutineHandle own;
    bool ready = false;

    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(World::Current().StepCount())); }

    // Runs up to its first wait inside StartRoutine, hence "start@0". EndOfFrame resumes within
    // the same step, 0.05 seconds takes three steps, and a negative time still costs one. A nested
    // routine hands back in the step it ends in, so "inner" and "outer" are both at 11.
    Routine Co_Waits() {
        Note("start");
        co_await NextStep();
        Note("next");
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(0.05F);
        Note("three");
        co_await Seconds(-1);
        Note("one");
        co_await Co_After(0.1F, "inner");
        Note("outer");
        co_await Until([this] { return ready; });
        Note("ready");
    }

    // The text is taken by value because it must live in the routine's frame; a reference to the
    // caller's temporary would dangle after the first wait. Zero seconds still waits for the next
    // step.
    Routine Co_After(float seconds, std::string what) {
        co_await Seconds(seconds);
        Note(what);
    }

    // The wait comes first so that the caller has stored the handle before the action uses it. An
    // action that stops the routine does not cut it short on the spot: "did" is still noted, and
    // the wait after it never returns.
    Routine Co_Do(Action action) {
        co_await NextStep();
        action();
        Note("did");
        co_await Co_After(0, "too late");
    }

    // Shows that a stop inside the nested routine ends the outer one too.
    Routine Co_Around(Action action) {
        co_await Co_Do(action);
        Note("too late");
    }

    Routine Co_AwaitHandles(TweenHandle tween, RoutineHandle routine) {
        co_await tween;
        Note("tween done");
        co_await routine;
        Note("routine done");
        // Awaiting a routine that has already ended goes straight on, in the same step.
        co_await routine;
        Note("again");
    }
};

class SchedulingTest : public WorldTest {
protected:
    // Must stay above the actor, which is added to it during construction.
    Node& node = Root().AddChild("actor");
    Actor& actor = node.Add<Actor>();
};

TEST_F(SchedulingTest, EachWaitTakesItsSteps) {
    const RoutineHandle routine = actor.StartRoutine(actor.Co_Waits());
    Step(20);
    EXPECT_TRUE(routine.IsRunning());
    actor.ready = true;
    // The condition is looked at again in each step, so setting the flag after step 20 lets the
    // routine go on in step 21.
    Step();
    EXPECT_THAT(actor.journal,
                ElementsAre("start@0", "next@1", "end@1", "three@4", "one@5", "inner@11", "outer@11", "ready@21"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SchedulingTest, AwaitingAHandleWaitsForThatTweenOrRoutineToEnd) {
    const RoutineHandle other = actor.StartRoutine(actor.Co_After(0.2F, "other"));
    actor.StartRoutine(actor.Co_AwaitHandles(TweenScale(node, 2, 0.1F).Play(), other));
    Step(20);
    // The tween ends in step 6, but after that step's routines have run, so its waiter hears of it
    // in step 7. "other" was started first and ends before its waiter's turn, so both fall in step
    // 12.
    EXPECT_THAT(actor.journal, ElementsAre("tween done@7", "other@12", "routine done@12", "again@12"));
}

TEST_F(SchedulingTest, SwitchingOffEndsRoutinesButNotCallsOrTweens) {
    actor.StartRoutine(actor.Co_After(0.1F, "routine"));
    actor.CallAfter(0.1F, [this] { actor.Note("call"); });
    actor.CallAfter(0.1F, [this] { actor.Note("cancelled"); }).Cancel();
    TweenScale(node, 2, 0.1F).OnComplete([this] { actor.Note("tween"); }).Play();
    node.SetActive(false);
    // On an inactive node a routine does not even begin, so there is no "start" in the journal.
    actor.StartRoutine(actor.Co_Waits());
    Step(3);
    // Switching back on does not revive the first routine. The call and the tween kept counting
    // while the node was off, three steps before and three after, and so come at 6.
    node.SetActive(true);
    Step(10);
    EXPECT_THAT(actor.journal, ElementsAre("call@6", "tween@6"));
}

TEST_F(SchedulingTest, DestructionEndsAllThreeSilently) {
    bool called = false;
    const auto call = [&called] { called = true; };
    actor.StartRoutine(actor.Co_Do(call));
    // Would be due in the very next step if its owner lived.
    actor.CallAfter(0, call);
    TweenScale(node, 2, 0.1F).OnComplete(call).Play();
    Sequence(actor).OnComplete(call).Play();
    node.DestroyNow();
    Step(10);
    EXPECT_FALSE(called);
}

TEST_F(SchedulingTest, ARoutineStoppedFromInsideEndsAtItsNextWait) {
    const std::vector<Action> stops{
        [this] { actor.own.Stop(); },
        [this] { actor.StopAllRoutines(); },
        [this] { node.SetActive(false); },
    };
    for (const Action& stop : stops) {
        actor.own = actor.StartRoutine(actor.Co_Around(stop));
        Step(5);
        // The step differs with each pass, at 1, 6 and 11, so only the start of the note is
        // compared.
        EXPECT_THAT(std::exchange(actor.journal, {}), ElementsAre(testing::StartsWith("did")));
    }
    node.SetActive(true);
    const RoutineHandle last = actor.StartRoutine(actor.Co_Around([this] { node.DestroyNow(); }));
    Step(5);
    EXPECT_FALSE(last.IsRunning());
}

TEST_F(SchedulingTest, AThrowEndsOnlyItsOwnRoutine) {
    actor.StartRoutine(actor.Co_Around([] { std::ignore = std::vector<int>().at(1); }));
    actor.StartRoutine(actor.Co_After(0, "other"));
    Step(5);
    EXPECT_THAT(actor.journal, ElementsAre("other@1"));
    EXPECT_EQ(TakeFaults().size(), 1U);
}

// Each case runs with the node's x at 1 when the tween first moves. Out-quad at half time is 1 + 4
// * 0.75 = 4; relative runs from 1 to 6; speed based covers one unit a second; yo-yo goes to 5 and
// back; endless, after its delay, is three quarters through its second round at two seconds.
TEST_F(SchedulingTest, TweenForms) {
    struct Case {
        const char* name;
        std::function<Tween()> make;
        float atHalfASecond;
        float atTwoSeconds;
    };
    const auto toFive = [this] { return TweenLocalMoveX(node, 5, 1).SetEase(Ease::Linear); };
    const std::vector<Case> cases{
        {"out-quad by default", [this] { return TweenLocalMoveX(node, 5, 1); }, 4, 5},
        {"relative", [&] { return toFive().Relative(); }, 3.5F, 6},
        {"speed based", [&] { return toFive().SpeedBased(); }, 1.5F, 3},
        {"yo-yo", [&] { return toFive().Yoyo(2); }, 3, 1},
        {"endless", [&] { return toFive().Delay(0.25F).Repeat(kEndless); }, 2, 4},
    };
    for (const Case& test : cases) {
        node.SetLocalXY({0, 0});
        test.make().Play();
        // Moved after Play to show that the start is read when the tween begins to run, not when
        // it is made. The 7 shows that a tween of x leaves y alone.
        node.SetLocalXY({1, 7});
        Wait(0.5F);
        EXPECT_NEAR(node.LocalPosition().x, test.atHalfASecond, 1e-3) << test.name;
        Wait(1.5F);
        EXPECT_NEAR(node.LocalPosition().x, test.atTwoSeconds, 1e-3) << test.name;
        EXPECT_EQ(node.LocalPosition().y, 7) << test.name;
        // The endless tween would otherwise never let go of the node.
        KillTweens(node);
    }
}

TEST_F(SchedulingTest, RotationTakesTheShortWayUnlessItSpins) {
    Node& spinner = Root().AddChild("spinner");
    TweenRotate(node, 350, 0.1F).Play();
    TweenSpin(spinner, 720, 0.1F).Play();
    Wait(0.1F);
    // From 0 to 350 the short way is ten degrees back, and the angle is left at -10, not wrapped
    // to 350.
    EXPECT_FLOAT_EQ(node.Rotation(), -10);
    EXPECT_FLOAT_EQ(spinner.Rotation(), 720);
}

TEST_F(SchedulingTest, TheLaterTweenWins) {
    TweenScale(node, 9, 1).Play();
    TweenScale(node, 2, 1).Play();
    Wait(1);
    EXPECT_EQ(node.Scale().x, 2);
}

TEST_F(SchedulingTest, ASequenceKeepsItsTimesAndSkipsDeadTargets) {
    Node& doomed = Root().AddChild("doomed");
    // The moves run from 0 to 0.1 and from 0.1 to 0.2 seconds, and the wait carries the end to
    // 0.3, which is step 18. CallAt takes a time from the start and moves nothing else; it
    // destroys the joined tween's target halfway, and the rest goes on as planned.
    Sequence(actor)
        .Append(TweenLocalMoveX(node, 1, 0.1F))
        .Join(TweenScale(doomed, 2, 0.1F))
        .Call([this] { actor.Note("moved"); })
        .Append(TweenLocalMoveX(node, 1, 0.1F).Relative())
        .Wait(0.1F)
        .CallAt(0.05F, [&doomed] { doomed.DestroyNow(); })
        .OnComplete([this] { actor.Note("done"); })
        .Play();
    // With nothing in it, a sequence still completes, in the next step and not inside Play.
    Sequence(actor).OnComplete([this] { actor.Note("empty"); }).Play();
    Wait(1);
    EXPECT_THAT(actor.journal, ElementsAre("empty@1", "moved@6", "done@18"));
    EXPECT_EQ(node.LocalPosition().x, 2);
}

TEST_F(SchedulingTest, ASequenceCanBeCompletedOrKilledFromItsOwnCallback) {
    const auto play = [this](Action midway) {
        return Sequence(node)
            .CallAt(0.1F, std::move(midway))
            .Insert(1, TweenLocalMoveX(node, 1, 1).Relative())
            .OnComplete([this] { actor.Note("done"); })
            .Play();
    };
    // Holding the handle by reference works because the callback runs six steps later, when it has
    // been assigned. Completing jumps to the end, so x is 1 although the move was due only after a
    // second.
    TweenHandle handle = play([&handle] { handle.Complete(); });
    Wait(3);
    // Killing runs no completion and applies no end values: there is no second "done", and x stays
    // at 1 instead of reaching 2.
    play([this] { KillTweensUnder(Root()); });
    Wait(3);
    EXPECT_THAT(actor.journal, ElementsAre("done@6"));
    EXPECT_EQ(node.LocalPosition().x, 1);
}

} // namespace
} // namespace vessimor
