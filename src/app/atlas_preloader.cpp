#include "app/atlas_preloader.h"

#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace vessimor {
namespace {

// Dialogs, buttons and the characters, which any screen may show.
constexpr std::array kEverywhere{"meta", "icons", "theme", "goal", "characters", "hud", "services"};

// Largest first: decoding takes twice a page's size for a moment, and the larger the page the more that counts.
std::vector<std::string_view> OwnAtlases(GAMESTATE screen) {
    switch (screen) {
    // The title borrows the sky of the stages, and the map comes next.
    case GAMESTATE::Main: return {"map", "backdrop"};
    case GAMESTATE::WorldMap: return {"map"};
    case GAMESTATE::ThreeMatch: return {"board", "backdrop", "fx"};
    case GAMESTATE::CarPort: return {"map", "garage"};
    }
    return {};
}

// Every atlas that a screen of the game holds; the editor's are its own business.
constexpr std::array kHeld{"title", "map", "backdrop", "board", "fx", "garage"};

constexpr float kUnveilSeconds = 0.25F;
constexpr Color kVeil = Rgb(0x1B1240);

} // namespace

void AtlasPreloader::Want(std::vector<std::string_view> atlases) {
    for (const char* atlas : kHeld) {
        if (std::ranges::find(atlases, atlas) == atlases.end()) {
            ReleaseAtlas(atlas);
        }
    }
    atlases.insert(atlases.end(), kEverywhere.begin(), kEverywhere.end());
    m_Wanted = std::move(atlases);
    m_Next = 0;
    m_HadAll = false;
    m_Shown = false;
}

// A page at most is uploaded per call, so no frame takes more than one.
bool AtlasPreloader::PreloadNext() {
    while (m_Next < m_Wanted.size() && PreloadAtlas(m_Wanted.at(m_Next))) {
        ++m_Next;
    }
    return m_Next == m_Wanted.size();
}

// Waiting is for a window that draws every few steps. Steps taken without drawing, as a script takes them, would wait
// a real-time decode out in game time.
bool AtlasPreloader::StepsAreDrawn() {
    constexpr int kMostStepsBetweenFrames = 5;
    const int frame = CurrentRenderer().FrameCount();
    m_StepsUndrawn = frame == std::exchange(m_LastFrame, frame) ? m_StepsUndrawn + 1 : 0;
    return frame > 0 && m_StepsUndrawn <= kMostStepsBetweenFrames;
}

// A run that is never drawn decodes nothing. While a screen waits for its pictures, they alone are decoded.
void AtlasPreloader::OnUpdate() {
    const bool waited = GameManager::Exists() && GameManager::Instance().m_ComingState;
    m_HadAll = m_Next == m_Wanted.size();
    if (!m_Wanted.empty() && !waited && CurrentRenderer().FrameCount() > 0) {
        PreloadNext();
    }
}

void AtlasPreloader::OnAnimate() {
    const bool drawn = StepsAreDrawn();
    const bool game = GameManager::Exists();
    const GAMESTATE screen = game ? GameManager::Instance().GetGameState() : GAMESTATE::Main;
    if (m_HoldsTitle && game && !GameManager::Instance().loading) {
        m_HoldsTitle = false;
        m_Screen.reset();
    }
    if (std::exchange(m_Screen, screen) != screen) {
        std::vector<std::string_view> own = OwnAtlases(screen);
        // The title stays over the first stage of a new player until it is built.
        if (m_HoldsTitle) {
            own.emplace_back("title");
        }
        Want(std::move(own));
        if (CurrentRenderer().FrameCount() > 0) {
            PreloadNext();
        }
    }
    // The first screen of a run is drawn as its pictures come, there being nothing else to show.
    if (!m_Shown && m_Next < m_Wanted.size() && CurrentRenderer().FrameCount() > 1) {
        m_Veil = 1;
    }
    if (m_Veil > 0 && !drawn) {
        while (!PreloadNext()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_Veil = 0;
    } else if (m_Veil > 0 && m_HadAll) {
        // Not in the step of the last upload, so that no frame both uploads and draws the screen for the first time.
        m_Veil = std::max(0.0F, m_Veil - kStepSeconds / kUnveilSeconds);
    }
    m_Shown = m_Shown || (m_Veil == 0 && CurrentRenderer().FrameCount() > 0);
    World::Current().SetVeil(m_Veil > 0 ? Color{kVeil.r, kVeil.g, kVeil.b, m_Veil} : Color{0},
                             FindSprite("theme/white"));
}

} // namespace vessimor
