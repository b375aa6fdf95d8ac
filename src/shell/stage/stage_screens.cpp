/*
 * Answers the match rules' requests by opening dialogs, loading records and changing the game
 * state. Where a dialog needs data, it is fetched from the popup manager and filled before it is
 * pushed.
 */
#include "shell/stage/stage_host.h"

#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/game_continue_pop.h"
#include "shell/stage/game_start_pop.h"
#include "shell/stage/mission_pop.h"

#include <utility>

namespace vessimor {

std::optional<Stage> StageScreens::LoadStage(int stage) const {
    return GameManager::Instance().LoadStage(stage);
}

void StageScreens::ClearAdDisplay() {
    AdGates::Instance().add_displaychk = false;
}

// The exchange leaves an empty selection in the dialog, so boosters chosen for one stage do not
// carry over to the next.
StartBoosters StageScreens::TakeBoosters() {
    return std::exchange(Popup_Manager::Instance().Get<GameStartPop>(Popup::GameStart).SelectBooster, {});
}

void StageScreens::ShowGoals(const Stage& stage) {
    Popup_Manager::Instance().Get<MissionPop>(Popup::Mission).MissioninfoSetting(stage, "");
    Popup_Manager::Instance().Popup_Push(Popup::Mission);
}

void StageScreens::ShowStageClear() {
    Popup_Manager::Instance().Popup_Push(Popup::StageClear);
}

// Both values are set before the push, so the offer already knows them when it opens.
void StageScreens::ShowContinue(int continueType, int failCnt) {
    auto& offer = Popup_Manager::Instance().Get<GameContinuePop>(Popup::Continue);
    offer.continueType = continueType;
    offer.failCnt = failCnt;
    Popup_Manager::Instance().Popup_Push(Popup::Continue);
}

void StageScreens::ShowGameOver() {
    Popup_Manager::Instance().Popup_Push(Popup::GameOver);
}

// Changes only the game state; no dialog is pushed here.
void StageScreens::ShowWorldMap() {
    GameManager::Instance().SetGameState(GAMESTATE::WorldMap);
}

} // namespace vessimor
