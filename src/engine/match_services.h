// Short ways to what every part of the rules uses: the pool, the effects and the sounds.
#pragma once

#include "platform/geometry.h"
#include "platform/random.h"

#include <string_view>

namespace vessimor {

class EffectManager;
class ObjectPool;

ObjectPool& Pool();
EffectManager& Effects();
void PlaySound(std::string_view clip, float volume = 1);

// False in runs that nobody looks at, where motion that decides nothing may be left out.
bool ShowsDecoration();

// The same place, that much nearer the viewer.
inline Vec3 Nearer(Vec3 position, float distance) {
    return {position.x, position.y, position.z - distance};
}

// Any one entry of a list that is not empty, drawn from the stream of the rules.
template <class List>
auto PickOne(const List& list) {
    return list.at(RulesRandom().Range(0, static_cast<int>(list.size())));
}

} // namespace vessimor
