// Every template of the effect service, by name: one for each recipe, and those that need more than particles.
#pragma once

#include "presentation/effects/effect_recipe.h"

namespace vessimor {

struct EffectTemplate {
    Template source;
    EffectThrottle throttle{};
};

// Throws for an unknown name.
const EffectTemplate& FindEffectTemplate(std::string_view name);

} // namespace vessimor
