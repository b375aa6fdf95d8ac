// The colours in which effects show a piece's colour.
#pragma once

#include "core/enums.h"
#include "platform/geometry.h"

#include <array>
#include <string_view>

namespace vessimor {

struct EffectColors {
    std::string_view name; // as the sprites have it
    Color shine;
    Color blast;
    Color panel;
    Color footGlow;
};

// From RED to ORANGE.
inline constexpr std::array<EffectColors, 6> kEffectColors{{
    {"red", Rgb(0xFD6265), Rgb(0xFA6464), {1, 0, 0, 1}, {1, 0, 0, 1}},
    {"yellow", Rgb(0xFAD124), Rgb(0xC8C832), {1, 0.92F, 0.016F, 1}, {1, 1, 0, 1}},
    {"green", Rgb(0x59DF28), Rgb(0x64FA64), {0, 1, 0, 1}, {0, 1, 0, 1}},
    {"blue", Rgb(0x00B9E3), Rgb(0x6464FA), {0, 0, 1, 1}, {0, 0, 1, 1}},
    {"purple", Rgb(0xF361EF), Rgb(0x9664C8), {0.7F, 0, 0.5F, 1}, {1, 0, 0.5F, 1}},
    {"orange", Rgb(0xFFA709), Rgb(0xFA9632), {0.9F, 0.4F, 0, 1}, {1, 0.5F, 0, 1}},
}};

// Null for None and Rnd.
constexpr const EffectColors* ColorsOf(ColorType color) {
    const auto row = static_cast<std::size_t>(color) - 1;
    return row < kEffectColors.size() ? &kEffectColors[row] : nullptr;
}

} // namespace vessimor
