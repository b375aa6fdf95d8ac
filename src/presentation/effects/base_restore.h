// The base of pooled objects that give themselves back. What one schedules belongs to that one hand-out: it ends when
// the copy is switched off, so it can never touch the copy's next use.
#pragma once

#include "scene/node.h"

namespace vessimor {

class BaseRestore : public Component {
public:
    // Replaces any return scheduled before.
    void SetRestoreTime(float time);
    void Restore();

    // Drops the delayed calls, routines and sequences of this component.
    virtual void EndHandOut();

protected:
    void OnDisable() override;

private:
    CallHandle m_Return;
};

// Returns a while after it is switched on, and restarts the widget tween on its node if there is one.
class EffectRestore : public BaseRestore {
public:
    explicit EffectRestore(float restoreTime = 1) : m_RestoreTime(restoreTime) {}

private:
    void OnEnable() override;

    float m_RestoreTime;
};

// Leaves an animator the time to finish.
class AnimatorRestore : public EffectRestore {
public:
    AnimatorRestore() : EffectRestore(4) {}
};

} // namespace vessimor
