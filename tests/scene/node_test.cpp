/*
 * Builds small scene trees, changes them and steps the world, then checks which hooks the
 * components hear and in what order, with further tests on transforms, events, scene loading and
 * faults. Each Probe writes its node's name and the hook into the fixture's journal, and Take
 * hands that over and empties it, so a check sees only what came since the last one. An action
 * hung on a hook changes the tree while the world is still walking it.
 */
#include "platform/input/input_event.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <map>

namespace vessimor {
namespace {

using testing::ElementsAre;

// Writes down each hook, and then does whatever the test has hung on it.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : m_Journal(journal) {}

    // Actions by hook name. Each is used up the first time its hook comes, so a test that wants it
    // again must hang it again.
    std::map<std::string, Action> then;

private:
    void Note(const std::string& hook) {
        m_Journal.push_back(GetNode().Name() + " " + hook);
        // The action leaves the map before it runs, so a hook that comes again from inside it
        // finds nothing to do. The local copy also keeps the callable alive when the action
        // destroys this probe, and no member is touched afterwards.
        if (const Action action = std::exchange(then[hook], nullptr)) {
            action();
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    Journal& m_Journal;
};

// First among the bases, so that it outlasts the world and hears the last hooks.
struct WithJournal {
    Journal journal;
};

class NodeTest : protected WithJournal, public WorldTest {
protected:
    // Under an active parent the create and enable hooks come during this call; under an inactive
    // one they wait until the branch is switched on.
    Probe& AddProbe(Node& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(journal); }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(NodeTest, HooksComeInOrder) {
    Node& branch = Root().AddInactiveChild("branch");
    Probe& a = AddProbe(branch, "a");
    AddProbe(a.GetNode(), "b");
    Step();
    EXPECT_THAT(Take(), ElementsAre());

    branch.SetActive(true);
    // Switching on what is already on is no change, so the hooks below come once.
    branch.SetActive(true);
    // The whole branch is created before any of it is enabled, so an enable hook may count on its
    // neighbours' having been created.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update"));

    // Disabling a component leaves its node active, so "b", on a child node, still updates.
    // Enabling it again brings no second start.
    a.SetEnabled(false);
    Step();
    a.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("a disable", "b update", "a enable"));

    a.SetEnabled(false);
    // Destroy waits for the updates of the next step, hence "b update" first. Since "a" is already
    // disabled, it hears only its destroy.
    branch.Destroy();
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable", "b update", "b disable", "a destroy", "b destroy"));
}

TEST_F(NodeTest, ANodesOwnFlagItsParentsAndTheComponentsAreThreeThings) {
    Node& parent = Root().AddChild("parent");
    Probe& a = AddProbe(parent, "a");
    Node& child = a.GetNode();
    // Each bool prints as 0 or 1: "1100" is an active node in an active hierarchy with its
    // component disabled.
    const auto flags = [&] {
        return std::to_string(child.IsActive()) + std::to_string(child.IsActiveInHierarchy()) +
               std::to_string(a.IsEnabled()) + std::to_string(a.IsActiveAndEnabled());
    };
    Take();
    struct Change {
        Action make;
        const char* flags; // own, in hierarchy, enabled, active and enabled
        Journal hooks;
    };
    // Each change builds on the state left by the one before. Hooks come only when the last digit
    // flips: with the child's own flag at 0, switching the parent off and on again changes
    // nothing.
    const Change changes[]{
        {[&] { child.SetActive(false); }, "0010", {"a disable"}},
        {[&] { parent.SetActive(false); }, "0010", {}},
        {[&] { parent.SetActive(true); }, "0010", {}},
        {[&] { child.SetActive(true); }, "1111", {"a enable"}},
        {[&] { a.SetEnabled(false); }, "1100", {"a disable"}},
        {[&] { parent.SetActive(false); }, "1000", {}},
        {[&] { a.SetEnabled(true); }, "1010", {}},
        {[&] { parent.SetActive(true); }, "1111", {"a enable"}},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i].make();
        EXPECT_EQ(flags(), changes[i].flags) << "change " << i;
        EXPECT_EQ(Take(), changes[i].hooks) << "change " << i;
    }
}

TEST_F(NodeTest, WhatIsCreatedInAnUpdateStartsBeforeItsFirstUpdate) {
    AddProbe(Root(), "a").then["update"] = [this] { AddProbe(Root(), "b"); };
    Take();
    // In the first step "b" is created after the starts have run, so it neither starts nor updates
    // until the second. By then the action on "a" is spent and adds no third probe.
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "b create", "b enable", "b start", "a update", "b update"));
}

TEST_F(NodeTest, HooksMayReenter) {
    Node& branch = Root().AddInactiveChild("branch");
    Probe& a = AddProbe(branch, "a");
    AddProbe(branch, "b");
    // The branch goes off while it is still being enabled. "b" has not had its turn, so it hears
    // neither enable nor disable.
    a.then["enable"] = [&] { branch.SetActive(false); };
    branch.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "a disable"));

    branch.SetActive(true);
    Take();
    // The mirror case: the branch comes back on while "a" is being disabled, so "b" was never off
    // and hears nothing.
    a.then["disable"] = [&] { branch.SetActive(true); };
    branch.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable"));

    // Neither probe has started yet, so both starts come first. The branch then dies during the
    // first update, and "b" never gets its own.
    a.then["update"] = [&] { branch.DestroyNow(); };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("a start", "b start", "a update", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(NodeTest, ADeadReferenceIsAFaultAndTheStepGoesOn) {
    const Ref<Probe> gone = AddProbe(Root(), "gone");
    gone->GetNode().DestroyNow();
    Step();
    AddProbe(Root(), "a").then["update"] = [gone] { gone->SetEnabled(false); };
    // Something that is not a std::exception must be caught and reported as well.
    AddProbe(Root(), "odd").then["update"] = [] { throw 7; };
    AddProbe(Root(), "b");
    EXPECT_FALSE(gone) << "its slot has a new tenant, but not its generation";
    EXPECT_THROW(Ref<Node>()->Name(), std::logic_error);

    Step();
    // "b" updates last, so its entry shows that the step went on past both faults.
    EXPECT_EQ(Take().back(), "b update");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("/a'"), testing::HasSubstr("/odd'")));
}

TEST_F(NodeTest, LoadingASceneKeepsOnlyWhatIsMarked) {
    const Ref<Node> kept = Root().AddChild("kept");
    const Ref<Node> lost = Root().AddChild("lost");
    world.KeepAcrossScenes(*kept);
    world.AddScene({"next", [](Node& scene) { scene.AddChild("new"); }});
    world.LoadScene("next");
    // LoadScene only asks for the change; the old scene lives until the next step.
    EXPECT_TRUE(lost);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(world.SceneName(), "next");
    EXPECT_TRUE(Root().Find("new")->IsActiveInHierarchy());
}

TEST_F(NodeTest, PauseAndResumeComeOncePerChange) {
    AddProbe(Root(), "a");
    Take();
    // The second Pause changes nothing and is not passed on. The hooks come during Send, without a
    // step.
    for (const auto type : {InputEvent::Type::Pause, InputEvent::Type::Pause, InputEvent::Type::Resume}) {
        world.Send({.type = type});
    }
    EXPECT_THAT(Take(), ElementsAre("a pause", "a resume"));
}

TEST_F(NodeTest, TransformsNestAndMirror) {
    Node& parent = Root().AddChild("parent", {10, 0}, -1);
    Node& child = parent.AddChild("child", {1, 0}, -2);
    parent.SetScale(2);
    parent.SetRotation(90);
    // The offset (1, 0) is scaled to (2, 0), turned to (0, 2) and added to (10, 0). Depth is only
    // added, not scaled: -1 - 2 = -3.
    EXPECT_LT(Length(child.Position() - Vec3{10, 2, -3}), 1e-4);
    parent.SetAngles({0, 180, 0});
    // Half a turn about y mirrors x, so the offset becomes (-2, 0) and x is 10 - 2 = 8, while
    // depth stays at -3.
    EXPECT_LT(Length(child.Position() - Vec3{8, 0, -3}), 1e-4);
    child.SetPosition({4, 6, 0});
    // Backwards: (4 - 10, 6 - 0) is (-6, 6), which unmirrored and halved is (3, 3), and depth is 0
    // + 1.
    EXPECT_LT(Length(child.LocalPosition() - Vec3{3, 3, 1}), 1e-4);
    // A node cannot go under its own descendant, which would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(NodeTest, AnEventSurvivesChangesDuringDelivery) {
    Event<int> event;
    Node& a = Root().AddChild("a");
    Node& b = Root().AddChild("b");
    Node& c = Root().AddChild("c");
    const auto note = [this](const std::string& who) {
        return [this, who](int round) { journal.push_back(who + std::to_string(round)); };
    };
    event.Subscribe(a, [&](int round) {
        if (round == 1) {
            event.Unsubscribe(b);
            event.Subscribe(a, note("late"));
            event.Raise(2);
        }
    });
    event.Subscribe(b, note("b"));
    event.Subscribe(c, note("c"));
    event.Subscribe(c, note("c"));
    event.Raise(1);
    // Round 2 runs inside round 1. "b" is gone from both, "late" hears only the round raised after
    // it joined, and "c", subscribed twice, is called twice.
    EXPECT_THAT(Take(), ElementsAre("c2", "c2", "late2", "c1", "c1"));

    // Destroying the owner ends its subscriptions, so nobody has to unsubscribe by hand.
    c.DestroyNow();
    event.Raise(3);
    EXPECT_THAT(Take(), ElementsAre("late3"));
}

PerRun<int> g_lives{3};

TEST(Run, EndingOneResetsTheStatics) {
    for (int run = 0; run < 2; ++run) {
        Devices devices;
        const World world(devices);
        // Without a reset between the runs, the second pass would find 2 and count down to 1.
        EXPECT_EQ(--*g_lives, 2);
    }
}

} // namespace
} // namespace vessimor
