/*
 * Moves the player between the start dialog, the match screen and the map. Dialogs leave their
 * wishes as flags on the game manager and the stage list, and the two Route functions read them
 * once a large dialog has slid. The flags for starting are cleared as they are used, so that one
 * wish starts one stage. A stage whose record is missing, or which the match manager turns down,
 * ends in RefuseStage.
 */
#include "shell/stage/stage_routes.h"

#include "engine/match/match_manager.h"
#include "meta/map/stage_item_manager.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/message_pops.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/game_start_pop.h"

#include <utility>

namespace vessimor {
namespace {

constexpr int kStageRefusedText = 1004;
constexpr int kFirstSpecialMission = 10001;
constexpr int kMissionsPerPart = 10;

// Going on needs a new clear, a wish to play on, no exit request and a further stage in the list.
// m_StageIndex counts from 1 and TotalnowStage from 0, so stage 12 matches a TotalnowStage of 11.
bool GoesOnToNextStage() {
    StageItemManager& list = StageItemManager::Instance();
    return GameManager::Instance().newstageclear && list.nextplaychk && !list.StageClearExit &&
           MatchManager::Instance().m_StageIndex == list.TotalnowStage + 1 && !list.CheckLastStageItem();
}

// A pause can open in the middle of a cascade, so the board may still be running and a dialog may lie beneath.
void PutStageAway() {
    Popup_Manager::Instance().Init();
    MatchManager::Instance().FirstGameEnd();
}

void LeaveStage() {
    GameManager& game = GameManager::Instance();
    StageItemManager& list = StageItemManager::Instance();
    if (game.m_GameData.GamePlayFirst) {
        game.EndFirstPlay();
    }
    if (GoesOnToNextStage()) {
        // Cleared only after GoesOnToNextStage has read it, so the same clear does not lead onward
        // twice.
        game.newstageclear = false;
        PutStageAway();
        list.DirNextStage();
    } else {
        list.playExitchk = true;
        MatchManager::Instance().EndGame();
    }
}

} // namespace

void OpenStartDialog(int stage) {
    const std::optional<Stage> record = GameManager::Instance().LoadStage(stage);
    if (!record) {
        RefuseStage();
        return;
    }
    Popup_Manager& popups = Popup_Manager::Instance();
    // The dialog is filled before it is pushed. Its last argument is the stage's index from 0,
    // hence the subtraction.
    popups.Get<GameStartPop>(Popup::GameStart).SetInfo(*record, PlayerData().GetBestStarCount(stage), stage - 1);
    popups.Popup_Push(Popup::GameStart);
}

void StartStageNow(int stage, std::optional<Stage> record) {
    if (!record) {
        record = GameManager::Instance().LoadStage(stage);
    }
    // StartGame is tried only with a record in hand; its own refusal is handled like a missing
    // one.
    if (!record || !MatchManager::Instance().StartGame(stage, *record)) {
        RefuseStage();
    }
}

// Inside a stage the match is ended after the leaving flags are set; elsewhere resetting the
// dialogs is enough. The notice comes last, since Init would otherwise run after it.
void RefuseStage() {
    if (GameManager::Instance().IsInStage()) {
        GiveUpStage();
        MatchManager::Instance().EndGame();
    } else {
        Popup_Manager::Instance().Init();
    }
    NoticePop::Show(Localized(kStageRefusedText));
}

// The start dialog must open after PutStageAway, which resets the popup manager. The stage number
// is read after the board is put away, so FirstGameEnd has to leave it intact.
void OfferReplay() {
    Popup_Manager::Instance().Popup_Pop();
    PutStageAway();
    OpenStartDialog(MatchManager::Instance().m_StageIndex);
}

// After a new clear this only asks for the exit; otherwise it marks a quit and cancels going on to
// the next stage.
void GiveUpStage() {
    GameManager& game = GameManager::Instance();
    StageItemManager& list = StageItemManager::Instance();
    if (game.newstageclear) {
        list.playExitchk = true;
    } else {
        game.playquitchk = true;
        list.nextplaychk = false;
    }
}

void RouteTowardsMap() {
    if (GameManager::Instance().IsInStage()) {
        LeaveStage();
    }
    // Reset only after LeaveStage, which consults it through GoesOnToNextStage.
    StageItemManager::Instance().StageClearExit = false;
}

void RouteBackToGame() {
    GameManager& game = GameManager::Instance();
    // Remembers whether any start was asked for before all three requests are cleared.
    const bool starts = game.m_restatchk || game.m_replaychk || game.m_specialmissionstart;
    game.m_restatchk = game.m_replaychk = game.m_specialmissionstart = false;
    if (!starts) {
        return;
    }
    // Special missions are numbered in blocks of ten per part: part 2 with mission level 3 gives
    // 10001 + 20 + 3 = 10024.
    const int stage = game.m_specialmissionchk
                          ? kFirstSpecialMission + kMissionsPerPart * StageItemManager::Instance().CurrentPart +
                                game.m_GameData.NowMissionLevel
                          : MatchManager::Instance().m_StageIndex;
    // On the match screen the board is rebuilt in place; from elsewhere the game state has to
    // change first.
    if (game.IsInStage()) {
        StartStageNow(stage);
    } else {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(stage);
    }
}

} // namespace vessimor
