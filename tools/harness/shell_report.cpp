/*
 * Judges whether the screens are at rest, and adds their state to an answer. AreScreensAtRest goes
 * through the layers in a fixed order, and the first that applies decides, so moving a check
 * changes the result.
 */
#include "harness/shell_report.h"

#include "data/json/record_text.h"
#include "engine/match/match_manager.h"
#include "scene/world.h"
#include "services/sheets/sandbox_sheets.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/loading.h"
#include "shell/popup/popup_manager.h"
#include "shell/startup/splash.h"

#include <nlohmann/json.hpp>

namespace vessimor {

bool AreScreensAtRest() {
    if (!GameManager::Exists()) {
        const std::string& scene = World::Current().SceneName();
        // Without a manager only the scene's name can tell; no scene, or one of these three,
        // counts as still starting.
        return !scene.empty() && scene != kVideoScene && scene != kLogoScene && scene != kGameScene;
    }
    const GameManager& game = GameManager::Instance();
    if (game.loading || game.IsStartingStage()) {
        return false;
    }
    if (AdGates::IsAdPlaying() || SandboxSheets::IsSheetOpen()) {
        // These wait for the player themselves, so it does not matter whether a dialog below is
        // busy.
        return true;
    }
    if (Loading::Instance().IsShown()) {
        return false;
    }
    if (Popup_Manager& popups = Popup_Manager::Instance(); popups.IsAnyOpen()) {
        return game.m_isTouch && !popups.IsBusy();
    }
    if (game.IsInStage()) {
        return MatchManager::Instance().IsWaitingForMove() && !UI_ThreeMatch::Instance().IsBusy();
    }
    return game.m_isTouch;
}

void DescribeScreens(nlohmann::ordered_json& answer) {
    // Set first, so that the three keys are present even without a manager.
    answer["screen"] = nullptr;
    answer["dialogs"] = nlohmann::ordered_json::array();
    answer["save"] = nullptr;
    if (GameManager::Exists()) {
        answer["screen"] = EnumName(GameManager::Instance().GetGameState());
        answer["dialogs"] = Popup_Manager::Instance().OpenDialogs();
        // Parsed again so that the save is nested as JSON, not as a quoted text.
        answer["save"] = nlohmann::ordered_json::parse(WriteRecord(PlayerData(), JsonLayout::Compact));
    }
}

} // namespace vessimor
