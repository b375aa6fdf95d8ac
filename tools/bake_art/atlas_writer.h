// Packs pictures onto pages and writes them with the index that the game reads.
#pragma once

#include "bake_art/picture.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vessimor {

struct BakedSprite {
    std::string name;
    Picture picture;
    double width = 0; // art units, like the height and the border
    double height = 0;
    std::array<double, 4> border{}; // left, top, right, bottom
    bool first = false;             // packed ahead of the rest, to share a page and so a draw batch
};

// Writes `<atlas>.json` and `<atlas>_<page>.png` into `folder`.
void WriteAtlas(const std::filesystem::path& folder, const std::string& atlas, const std::vector<BakedSprite>& sprites);

} // namespace vessimor
