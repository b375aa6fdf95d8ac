// What stands on each of the map's four landscapes.
#pragma once

#include "scene/affine.h"

#include <span>
#include <string_view>

namespace vessimor {

enum class Landscape { Village, Lake, Mountains, Castle };
inline constexpr int kLandscapeCount = 4;

struct Prop {
    std::string_view name; // a sprite of the map's atlas
    Vec2 foot;             // from the middle of the row
    float scale = 1;
};

// From back to front.
std::span<const Prop> PropsOf(Landscape landscape);

} // namespace vessimor
