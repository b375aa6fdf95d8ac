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

} // namespace

// A run that is never drawn decodes nothing. While a screen waits for its pictures, they alone are decoded.
void AtlasPreloader::OnUpdate() {
    const bool waited = GameManager::Exists() && GameManager::Instance().m_ComingState;
    if (m_Next < kAtlases.size() && !waited && CurrentRenderer().FrameCount() > 0 &&
        PreloadAtlas(kAtlases.at(m_Next))) {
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
    // The map let go of what only stages draw before it opened the garage; that stays out until the garage is left.
    if (screen == GAMESTATE::CarPort && left == GAMESTATE::WorldMap) {
        m_Next = kAtlases.size();
    } else if (left == GAMESTATE::CarPort) {
        ReleaseAtlas("garage");
        m_Next = 0;
    }
}

} // namespace vessimor
