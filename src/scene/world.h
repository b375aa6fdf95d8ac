// The scene tree of one run, and the step that drives it.
#pragma once

#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

class Devices;
struct Sprite;
class Input;
class Scheduler;
class TweenPlayer;
struct InputEvent;

class World {
public:
    // There is one world at a time, and it must end before its devices do.
    explicit World(Devices& devices);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws when there is none.
    static World& Current();

    // Advances the game by kStepSeconds. Leaving out the drawing changes nothing else.
    void Step(bool draw = false);

    // Draws the latest step, leaving the frame open to be read back.
    void Draw();

    // Pause, resume and quit take effect at once; anything else at the start of the next step.
    void Send(const InputEvent& event);

    std::int64_t StepCount() const;
    // Game seconds since the run began.
    double Time() const;

    // A scene's name is that of its template.
    void AddScene(Template scene);
    // At the end of the step, destroys the current scene and builds the named one.
    void LoadScene(std::string name);
    void KeepAcrossScenes(Node& node);

    // The parent of whatever belongs to the current scene.
    Node& SceneRoot() const { return *m_Scene; }
    const std::string& SceneName() const { return m_Scene->Name(); }
    // The parent of the scene and of the nodes that outlive it.
    Node& Root() const { return *m_Root; }

    // In pixels.
    Vec2 ScreenSize() const { return m_ScreenSize; }
    Event<> OnResized;

    // A colour over the whole screen. While it is opaque nothing beneath it is drawn, so no picture needs to be at
    // hand, and a press that begins then is dropped. A translucent one is painted with the middle of the sprite, a
    // white one, which spares the renderer a way of drawing that nothing else uses.
    void SetVeil(Color veil, const Sprite* paint) {
        m_Veil = veil;
        m_VeilPaint = paint;
    }
    Color Veil() const { return m_Veil; }
    bool IsVeiled() const { return m_Veil.a >= 1; }

    // Off in runs that nobody will ever look at, where particles and the like may skip their work.
    bool ShowsDecoration() const { return m_ShowsDecoration; }
    void SetShowsDecoration(bool shows) { m_ShowsDecoration = shows; }

    bool IsPaused() const { return m_Paused; }
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    Input& GetInput() const { return *m_Input; }
    Scheduler& GetScheduler() const { return *m_Scheduler; }
    TweenPlayer& GetTweens() const { return *m_Tweens; }

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void FollowScreenSize();
    void RunStartHooks();
    void RunUpdates();
    void RunAnimations();
    void RunDestruction();
    void SwitchScene();
    void SetPaused(bool paused);

    Devices& m_Devices;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<TweenPlayer> m_Tweens;
    std::unique_ptr<Input> m_Input;
    std::unique_ptr<Node> m_Root;
    Ref<Node> m_Scene;
    std::vector<Template> m_Scenes;
    std::optional<std::string> m_NextScene;
    std::vector<Ref<Component>> m_Listed;
    std::vector<Ref<Node>> m_Doomed;
    std::vector<std::unique_ptr<Node>> m_Graveyard;
    Vec2 m_ScreenSize{0};
    Color m_Veil{0};
    const Sprite* m_VeilPaint = nullptr;
    bool m_ShowsDecoration = true;
    bool m_Paused = false;
    bool m_QuitRequested = false;
};

} // namespace vessimor
