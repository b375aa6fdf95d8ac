/*
 * Forwards to the pool, the effects, the sounds and the current world, so that callers need only
 * forward declarations and not those classes' own headers.
 */
#include "engine/match_services.h"

#include "core/object_pool.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/sound_manager.h"
#include "scene/world.h"

namespace vessimor {

ObjectPool& Pool() {
    return ObjectPool::Instance();
}

EffectManager& Effects() {
    return EffectManager::Instance();
}

void PlaySound(std::string_view clip, float volume) {
    SoundManager::Instance().PlayEffect(clip, false, volume);
}

bool ShowsDecoration() {
    return World::Current().ShowsDecoration();
}

} // namespace vessimor
