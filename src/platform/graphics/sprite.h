// Named pictures in the baked atlases. A sprite's full name is "atlas/name".
#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

class AtlasPage;
class Texture;

struct Sprite {
    std::string name;
    Vec2 size{0};  // art units: one UI unit, or a hundredth of a world unit
    Insets border; // art units; the rim that keeps its size when the sprite is sliced
    Rect uv;       // min is the picture's top left corner
    AtlasPage* page = nullptr;

    // Loads the page on first use, so a run that never draws never decodes a picture.
    const Texture& GetTexture() const;
};

// Null for "" and for a sprite named "NONE", which draw nothing. Any other unknown name is null too, and a fault.
// The sprite lasts as long as the run.
const Sprite* FindSprite(std::string_view name);

bool HasSprite(std::string_view name);

// Decodes an atlas on another thread, a page at a time, ahead of its first use. Call it every step until it says true.
bool PreloadAtlas(std::string_view atlas);
// Frees its textures until they are next drawn, and the pictures of pages still being decoded once they are. Not for
// use while a frame is being drawn.
void ReleaseAtlas(std::string_view atlas);

// The pages decoded on the spot since the last call, each of which made a frame wait: drawn before they were preloaded.
std::vector<std::string> TakePagesDecodedOnTheSpot();

} // namespace vessimor
