#include "app/atlas_preloader.h"

#include "data/save/security_player_prefs.h"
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

// What any screen may show: dialogs, buttons, characters, and the bursts and sparks of rewards. Largest first, as
// decoding takes twice a page's size for a moment, and the larger the page the more that counts.
constexpr std::array kEverywhere{"fx", "meta", "theme", "icons", "characters", "goal", "hud", "services"};

// A new player goes from the title straight into the first stage.
bool StageComesFirst() {
    return SecurityPlayerPrefs::GetBool("GamePalyFirst", true);
}

// Each screen's own, largest first.
std::vector<std::string_view> OwnAtlases(GAMESTATE screen) {
    switch (screen) {
    // The title borrows the sky of the stages; its birds are its own.
    case GAMESTATE::Main:
        return StageComesFirst() ? std::vector<std::string_view>{"board", "backdrop"}
                                 : std::vector<std::string_view>{"map", "backdrop"};
    case GAMESTATE::WorldMap: return {"map"};
    case GAMESTATE::ThreeMatch: return {"board", "backdrop"};
    // The garage leads back to the map.
    case GAMESTATE::CarPort: return {"map", "garage"};
    }
    return {};
}

// Every atlas that some screen holds and another does not; the editor's are its own business.
constexpr std::array kHeld{"title", "map", "backdrop", "board", "garage"};

constexpr float kUnveilSeconds = 0.25F;
constexpr Color kVeil = Rgb(0x1B1240);

} // namespace

void AtlasPreloader::Want(std::vector<std::string_view> atlases) {
    atlases.insert(atlases.end(), kEverywhere.begin(), kEverywhere.end());
    m_Wanted = std::move(atlases);
    LetGoOfTheRest();
    m_Next = 0;
    m_HadAll = false;
    m_Shown = false;
}

void AtlasPreloader::LetGoOfTheRest() const {
    for (const char* atlas : kHeld) {
        if (std::ranges::find(m_Wanted, atlas) == m_Wanted.end()) {
            ReleaseAtlas(atlas);
        }
    }
}

// A band of one page at most is uploaded per call.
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

// A run that is never drawn decodes nothing. While the map waits for the garage's pictures, which it decodes itself,
// they alone are decoded; a veiled screen's come first even so. Letting go again each step also lets go of a page
// whose decode was under way when the screen changed.
void AtlasPreloader::OnUpdate() {
    const bool waited = GameManager::Exists() && GameManager::Instance().m_ComingState;
    m_HadAll = m_Next == m_Wanted.size();
    if (m_Wanted.empty() || CurrentRenderer().FrameCount() == 0) {
        return;
    }
    if (!waited || m_Veil > 0) {
        PreloadNext();
    }
    // Not in a step that changed the screen before this saw it: the garage's pictures, just uploaded for it, would go.
    const GAMESTATE screen = GameManager::Exists() ? GameManager::Instance().GetGameState() : GAMESTATE::Main;
    if (!waited && m_Screen == screen) {
        LetGoOfTheRest();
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
