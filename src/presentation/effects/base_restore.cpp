#include "presentation/effects/base_restore.h"

#include "core/object_pool.h"
#include "scene/animation/tween.h"
#include "ui/ui_tweener.h"

namespace vessimor {

void BaseRestore::SetRestoreTime(float time) {
    m_Return.Cancel();
    m_Return = CallAfter(time, [this] { Restore(); });
}

void BaseRestore::Restore() {
    // Under a hidden parent no disabled hook will do it.
    if (!IsActiveAndEnabled()) {
        EndHandOut();
    }
    ObjectPool::Instance().Restore(GetNode());
}

void BaseRestore::EndHandOut() {
    CancelAllCalls();
    StopAllRoutines();
    KillTweens(*this);
}

void BaseRestore::OnDisable() {
    EndHandOut();
    // If it was only the parent that went, the copy must not come back with it, now that nothing would end it.
    GetNode().SetActive(false);
}

void EffectRestore::OnEnable() {
    SetRestoreTime(m_RestoreTime);
    if (auto* tween = GetNode().TryGet<UITweener>()) {
        tween->Restart();
    }
}

} // namespace vessimor
