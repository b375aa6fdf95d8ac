#include "app/atlas_preloader.h"

#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "shell/game_manager.h"

#include <array>

namespace vessimor {
namespace {

// Decoding takes three times a page's size for a moment, so the largest go first, while little else is held.
constexpr std::array kAtlases{"board",      "map",  "backdrop", "fx",    "meta",
                              "characters", "goal", "hud",      "theme", "services"};

} // namespace

// A run that is never drawn decodes nothing.
void AtlasPreloader::OnUpdate() {
    if (m_Next < kAtlases.size() && CurrentRenderer().FrameCount() > 0 && PreloadAtlas(kAtlases.at(m_Next))) {
        ++m_Next;
    }
    if (m_HoldsTitle && GameManager::Exists() && !GameManager::Instance().loading) {
        m_HoldsTitle = false;
        ReleaseAtlas("title");
    }
}

} // namespace vessimor
