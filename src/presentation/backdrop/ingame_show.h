// The scenery behind the board: which of the three backdrops shows, the ground beneath it, and a staggered reveal.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

#include <array>

namespace vessimor {

class Camera;

class IngameShow : public Component {
public:
    static inline PerRun<Ref<IngameShow>> instance;

    // Builds the three backdrops, with a camera of their own, under `parent`. Their day cycles run on `host`, which
    // must not outlive `parent`.
    static IngameShow& Build(Node& parent, Component& host, Camera& matchCamera);

    explicit IngameShow(const std::array<Ref<Node>, 3>& backdrops) : m_Backdrops(backdrops) {}

    // Shows one of them at random.
    void ChangeBG();

private:
    std::array<Ref<Node>, 3> m_Backdrops;
};

// Shows its objects one after another whenever it is switched on.
class ObjectControl : public Component {
public:
    explicit ObjectControl(std::vector<Ref<Node>> objects) : m_ListObj(std::move(objects)) {}

private:
    void OnCreate() override { HideAll(); }
    void OnEnable() override { m_Reveal = StartRoutine(Co_Reveal()); }
    void OnDisable() override { HideAll(); }
    Routine Co_Reveal();
    void HideAll() const;

    std::vector<Ref<Node>> m_ListObj;
    RoutineHandle m_Reveal;
};

// Stretches the sprite on its node, in the board's world, from the bottom of the screen up to a point of the backdrop.
class Background : public Component {
public:
    Background(Camera& matchCamera, Node& mainBG);

    bool WidthPixelPerfect = true; // otherwise it is at least as wide as it is high

private:
    // Every step, because the window can change its shape at any time.
    void OnAnimate() override;

    Ref<Camera> m_MatchCamera;
    Ref<Node> MainBG;
};

} // namespace vessimor
