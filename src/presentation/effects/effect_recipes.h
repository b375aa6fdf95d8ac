// The table of particle effects.
#pragma once

#include "presentation/effects/effect_recipe.h"

namespace vessimor {

const std::vector<EffectRecipe>& EffectRecipes();

} // namespace vessimor
