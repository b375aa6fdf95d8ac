#include "app/atlas_preloader.h"

#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vessimor {
namespace {

// Decoding takes three times a page's size for a moment, so the largest go first, while little else is held.
constexpr std::array kAtlases{"board",      "map",  "backdrop", "fx",    "meta",
                              "characters", "goal", "hud",      "theme", "services"};

// Drawn by stages only. A garage opened from a stage leads back to it, so they are let go only when it is opened from
// the map.
constexpr std::array kNotInTheGarage{"backdrop", "goal"};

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

void AtlasPreloader::OnAnimate() {
    const GAMESTATE screen = GameManager::Exists() ? GameManager::Instance().GetGameState() : GAMESTATE::Main;
    const GAMESTATE left = std::exchange(m_Screen, screen);
    if (screen == left) {
        return;
    }
    if (screen == GAMESTATE::CarPort && left == GAMESTATE::WorldMap) {
        std::ranges::for_each(kNotInTheGarage, ReleaseAtlas);
        m_Next = kAtlases.size();
    } else if (left == GAMESTATE::CarPort) {
        ReleaseAtlas("garage");
        m_Next = 0;
    }
}

} // namespace vessimor
