// Makes a whole ABC tune, as abc2midi wants it, out of the bare notes of a layer.
#pragma once

#include "bake_sound/recipe.h"

#include <string>

namespace vessimor {

// Throws if the layer names an instrument that is not in the band.
std::string WriteScore(const Recipe& recipe, const Layer& layer);

} // namespace vessimor
