/*
 * Decides when a component's create, enable and disable hooks run, and passes routines and delayed
 * calls to the world's scheduler with the component as owner. SetEnabled records the wish, and
 * SyncEnabled turns it into a hook call only if the effective state changed.
 */
#include "scene/component.h"

#include "scene/scheduling/scheduler.h"
#include "scene/world.h"

namespace vessimor {

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_Node->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().GetScheduler().Start(*this, std::move(routine));
}

CallHandle Component::CallAfter(float seconds, Action action) {
    return World::Current().GetScheduler().CallAfter(*this, seconds, std::move(action));
}

void Component::CreateIfDue() {
    if (!m_Created && m_Node->IsActiveInHierarchy()) {
        // Set before the hook, so re-entering from OnCreate cannot create it twice.
        m_Created = true;
        Guard("created hook", this, [this] { OnCreate(); });
    }
}

// Compares the state with what the component was last told, so that hooks that re-enter still see each change once.
void Component::SyncEnabled() {
    // Testing m_Created first keeps m_Node, null before attachment, from being followed.
    const bool running = m_Created && IsActiveAndEnabled();
    if (running == m_Running) {
        return;
    }
    m_Running = running;
    if (running) {
        World::Current().Enlist(*this);
        Guard("enabled hook", this, [this] { OnEnable(); });
    } else {
        Guard("disabled hook", this, [this] { OnDisable(); });
    }
}

} // namespace vessimor
