// Pictures to and from PNG files.
#pragma once

#include "platform/graphics/renderer.h"

#include <optional>
#include <string>

namespace vessimor {

std::optional<Image> LoadPng(const std::string& path);

// False when the file could not be written in full.
[[nodiscard]] bool SavePng(const std::string& path, const Image& image);

} // namespace vessimor
