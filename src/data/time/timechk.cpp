/*
 * Records the seconds since the start at which its node started, and keeps that node across scene
 * changes until Destroy() removes it.
 */
#include "data/time/timechk.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "scene/world.h"

namespace vessimor {

void Timechk::Destroy() {
    if (const Timechk* found = instance->Get()) {
        found->GetNode().Destroy();
    }
}

void Timechk::OnCreate() {
    instance = Ref(*this);
    World::Current().KeepAcrossScenes(GetNode());
}

void Timechk::OnStart() {
    LogoTime = static_cast<float>(CurrentClock().SecondsSinceStart());
}

} // namespace vessimor
