// A piece of behaviour on a node. The world calls its hooks; it owns routines and delayed calls.
#pragma once

#include "scene/ref.h"
#include "scene/scheduling/routine.h"

namespace vessimor {

class Node;

class Component : public Object {
public:
    // What the walk over the tree for drawing and hit testing takes this component for.
    enum class Role : std::uint8_t { None, Drawable, DrawGroup, PointerTarget, Camera };

    // Not yet there in the constructor.
    Node& GetNode() const { return *m_Node; }
    Role GetRole() const { return m_Role; }

    bool IsEnabled() const { return m_Enabled; }
    bool IsActiveAndEnabled() const;
    void SetEnabled(bool enabled);

    // Runs the routine at once, up to its first wait. On a node that is not active in the hierarchy it does not start.
    // Switching the node off stops it; disabling the component does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    // The call comes even if the node is switched off meanwhile, but not once it is destroyed.
    CallHandle CallAfter(float seconds, Action action);
    void CancelAllCalls() { ++m_CallEpoch; }

protected:
    explicit Component(Role role = Role::None) : m_Role(role) {}

    // When the node is first active in the hierarchy. All that become active together are created, then enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scheduler;
    friend class World;
    friend struct detail::PendingCall;
    friend struct detail::RunningRoutine;

    // Every step while active and enabled. A component that does not override one of these is not asked again.
    virtual void OnUpdate() { m_Updates = false; }
    // Likewise, after the routines and tweens.
    virtual void OnAnimate() { m_Animates = false; }

    void CreateIfDue();
    void SyncEnabled();
    // Whether the world still has a start, an update or an animation step to give it.
    bool WantsSteps() const { return !m_Started || m_Updates || m_Animates; }

    Node* m_Node = nullptr;
    std::uint32_t m_RoutineEpoch = 0;
    std::uint32_t m_CallEpoch = 0;
    Role m_Role;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Running = false; // the last of the two hooks to be called was OnEnable
    bool m_Listed = false;  // in the world's list of components to start and update
    bool m_Updates = true;
    bool m_Animates = true;
};

} // namespace vessimor
