// Pictures to and from PNG files.
#pragma once

#include "platform/graphics/renderer.h"

#include <optional>
#include <string>

namespace vessimor {

std::optional<Image> LoadPng(const std::string& path);

enum class PngChannels { Rgb = 3, Rgba = 4 };

// False when the file could not be written in full.
[[nodiscard]] bool SavePng(const std::string& path, const Image& image, PngChannels channels = PngChannels::Rgba);

} // namespace vessimor
