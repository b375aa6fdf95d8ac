/*
 * Drives the scene tree in fixed steps and keeps the single current world. Step() runs its phases
 * in a set order: input first, then hooks and scheduled work, then drawing, and last the
 * end-of-frame routines and destruction. Components join the step through Enlist() and leave it
 * when RunAnimations() prunes the shared list. Scene loads are only noted during a step and
 * carried out at its end, so the current scene stays in place while hooks run. Pausing bypasses
 * the step altogether.
 */
#include "scene/world.h"

#include "platform/audio/audio.h"
#include "platform/current.h"
#include "platform/devices.h"
#include "platform/graphics/renderer.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/storage/preference_store.h"
#include "scene/animation/tween_player.h"
#include "scene/drawing/view.h"
#include "scene/input/input.h"
#include "scene/scheduling/scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

PerRun<World*> g_current;

} // namespace

World::World(Devices& devices)
    : m_Devices(devices), m_Scheduler(std::make_unique<Scheduler>()), m_Tweens(std::make_unique<TweenPlayer>()),
      m_Input(std::make_unique<Input>()), m_Root(new Node("")), m_ScreenSize(CurrentRenderer().Size()) {
    if (*g_current != nullptr) {
        throw std::logic_error("a world is already running");
    }
    // Set before the root is activated, so that code run by the activation can already call
    // Current().
    g_current = this;
    m_Root->SetActive(true);
    // A placeholder scene, so SceneRoot() and SceneName() have a node to answer with before the
    // first LoadScene() takes effect.
    m_Scene = m_Root->AddChild("");
}

World::~World() {
    // The tree goes while g_current is still set, so destruction hooks can still reach Current().
    m_Root->DestroyNow();
    g_current = nullptr;
}

World& World::Current() {
    if (*g_current == nullptr) {
        throw std::logic_error("no world is running");
    }
    return **g_current;
}

void World::Step(bool draw) {
    m_Scheduler->BeginStep();
    FollowScreenSize();
    m_Input->Deliver();
    RunStartHooks();
    RunUpdates();
    m_Scheduler->RunDue();
    m_Tweens->Advance();
    RunAnimations();
    if (draw) {
        Draw();
    }
    m_Scheduler->RunEndOfFrame();
    RunDestruction();
    m_Devices.EndStep(kStepSeconds);
}

void World::Draw() {
    DrawTree(*m_Root, CurrentRenderer(), m_Veil, m_VeilPaint);
}

void World::Send(const InputEvent& event) {
    // A resume has to bypass the queue: queued events are delivered by Step(), and no step runs
    // during a pause.
    switch (event.type) {
    case InputEvent::Type::Pause: SetPaused(true); break;
    case InputEvent::Type::Resume: SetPaused(false); break;
    case InputEvent::Type::Quit: RequestQuit(); break;
    default: m_Input->Queue(event); break;
    }
}

std::int64_t World::StepCount() const {
    return m_Scheduler->StepCount();
}

double World::Time() const {
    // Divides the whole count instead of adding up step lengths, so rounding errors do not build
    // up over a long run.
    return static_cast<double>(StepCount()) / kStepsPerSecond;
}

void World::AddScene(Template scene) {
    m_Scenes.push_back(std::move(scene));
}

void World::LoadScene(std::string name) {
    // A second request in the same step replaces the first. The name is not looked up until
    // SwitchScene().
    m_NextScene = std::move(name);
}

void World::KeepAcrossScenes(Node& node) {
    // Makes the node a sibling of the scene node, out of reach when SwitchScene() destroys the old
    // scene's tree.
    node.SetParent(*m_Root);
}

void World::Enlist(Component& component) {
    // The flag mirrors membership of the list. Without it a component enlisted twice would be
    // updated twice a step.
    if (!component.m_Listed && component.WantsSteps()) {
        component.m_Listed = true;
        m_Listed.emplace_back(component);
    }
}

void World::FollowScreenSize() {
    if (const Vec2 size = CurrentRenderer().Size(); size != m_ScreenSize) {
        // Stored before the event is raised, so listeners that ask ScreenSize() get the new size.
        m_ScreenSize = size;
        OnResized.Raise();
    }
}

void World::RunStartHooks() {
    // By index: what a start hook creates is started in this same pass.
    for (std::size_t i = 0; i < m_Listed.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = m_Listed[i].Get();
        if (component != nullptr && component->m_Running && !component->m_Started) {
            component->m_Started = true;
            Guard("start hook", component, [component] { component->OnStart(); });
        }
    }
}

void World::RunUpdates() {
    // The count is taken first, so components enlisted by an update wait for the next step, where
    // their start hook comes first. The reference is read anew each time because an earlier update
    // may have destroyed the component.
    const std::size_t listed = m_Listed.size();
    for (std::size_t i = 0; i < listed; ++i) {
        Component* component = m_Listed[i].Get();
        if (component != nullptr && component->m_Running && component->m_Started && component->m_Updates) {
            Guard("update", component, [component] { component->OnUpdate(); });
        }
    }
}

void World::RunAnimations() {
    const std::size_t listed = m_Listed.size();
    for (std::size_t i = 0; i < listed; ++i) {
        Component* component = m_Listed[i].Get();
        if (component != nullptr && component->m_Running && component->m_Animates) {
            Guard("animation", component, [component] { component->OnAnimate(); });
        }
    }
    // Pruning waits until the passes by index are over. Clearing the flag along with the entry
    // lets Enlist() add a stopped component again later.
    std::erase_if(m_Listed, [](const Ref<Component>& listed) {
        if (!listed) {
            return true;
        }
        listed->m_Listed = listed->m_Running && listed->WantsSteps();
        return !listed->m_Listed;
    });
}

void World::RunDestruction() {
    while (!m_Doomed.empty()) {
        // Takes the whole batch out before destroying it, because destruction may doom further
        // nodes; the outer loop repeats until none are left. A reference may be empty if its node
        // already went with a parent.
        for (const Ref<Node>& node : std::exchange(m_Doomed, {})) {
            if (node) {
                node->DestroyNow();
            }
        }
    }
    if (m_NextScene) {
        SwitchScene();
    }
    m_Graveyard.clear();
}

void World::SwitchScene() {
    // The request is emptied before building, so a LoadScene() made while the new scene is built
    // survives until the end of the next step.
    const std::string name = *std::exchange(m_NextScene, std::nullopt);
    const auto scene = std::ranges::find(m_Scenes, name, &Template::name);
    if (scene == m_Scenes.end()) {
        ReportFault("there is no scene named '{}'", name);
        return;
    }
    // The new node takes over m_Scene before the old one is destroyed, so SceneRoot() never refers
    // to a dead scene in destruction hooks. It stays inactive until its whole tree is built.
    const Ref<Node> old = std::exchange(m_Scene, m_Root->AddInactiveChild(name));
    old->DestroyNow();
    Guard("building", m_Scene.Get(), [&] { scene->build(*m_Scene); });
    m_Scene->SetActive(true);
}

void World::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) {
        return;
    }
    m_Input->LetGo();
    CurrentAudio().SetPaused(paused);
    for (Component* component : m_Root->ComponentsOfTree()) {
        if (component->m_Running) {
            Guard("pause hook", component, [&] { component->OnApplicationPause(paused); });
        }
    }
    // No step runs while paused, and a paused game may never be resumed.
    CurrentPreferences().Save();
    CurrentPreferences().Commit();
}

} // namespace vessimor
