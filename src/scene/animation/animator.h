// Plays named key-frame clips on a branch of nodes, changes clip on bool parameters, and fires the clips' events.
#pragma once

#include "scene/animation/ease.h"
#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

// Values are relative to the pose a node had when the animator first moved it: X, Y and Rotation are added to it,
// the scales and Alpha multiply it. So one clip suits many layouts.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct ClipTrack {
    std::string node; // a descendant's name, or "" for the animator's own node
    Channel channel = Channel::X;
    Curve curve;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks{};
    std::vector<ClipEvent> events{}; // in order of time
    std::string next{};              // follows when this one ends; without one the last pose is held
};

// Taken as soon as the parameter has the value.
struct ClipTransition {
    std::string from; // "" for any clip but `to`
    std::string to;
    std::string parameter;
    bool value = true;
};

struct ClipSet {
    std::vector<Clip> clips; // the first plays whenever the animator is switched on
    std::vector<ClipTransition> transitions{};
};

// Switching it off clears the parameters, drops the events not yet fired and puts the nodes back at rest.
class Animator : public Component {
public:
    explicit Animator(ClipSet clips) : m_Set(std::move(clips)) {}

    // From its start. An unknown name is a fault.
    void Play(std::string_view clip);
    const std::string& CurrentClip() const { return m_Set.clips.at(m_Current).name; }
    // The current clip does not loop and has not reached its end.
    bool IsInMotion() const;

    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);

    // Calls the action at each event of that name, for as long as the owner lives.
    void On(std::string event, Object& owner, Action action);

private:
    struct Pose {
        Vec2 position{0};
        Vec2 scale{1};
        float rotation = 0;
        float alpha = 1;
    };

    struct BoundNode {
        std::string name;
        Ref<Node> node;
        Pose rest;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void TakeTransition();
    void FireEventsUpTo(float time);
    const BoundNode& Bind(const std::string& name);
    void ShowPose(bool atRest);

    ClipSet m_Set;
    std::vector<BoundNode> m_Bound;
    std::vector<std::string> m_TrueParameters;
    Event<const std::string&> m_OnEvent;
    std::size_t m_Current = 0;
    std::size_t m_NextEvent = 0;
    int m_Steps = 0;
    int m_Plays = 0; // tells whether an event's listener has changed the clip
};

} // namespace vessimor
