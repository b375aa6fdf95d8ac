/*
 * Switches between the screens of the main scene and takes a stage from its record to the start of
 * play. OnStart puts up the title and hands over to the loader; after that, SetGameState ends one
 * screen and starts the next, and Co_GameStart clears away the last match before it starts a
 * stage. The two share the loading flag, which keeps the title over the match screen when the game
 * goes straight from one to the other.
 */
#include "shell/game_manager.h"

#include "core/object_pool.h"
#include "data/data_manager.h"
#include "data/save/security_player_prefs.h"
#include "data/time/time_manager.h"
#include "editor/editor_session.h"
#include "engine/match/match_manager.h"
#include "engine/match/stage_check.h"
#include "meta/map/world_map_ui.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "scene/drawing/camera.h"
#include "services/ads/ad_mob_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/plugin_manager.h"
#include "shell/ad_gates.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/stage_routes.h"
#include "shell/startup/age_panel.h"
#include "shell/startup/game_loader.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {

GameManager::GameManager() : isCheatModeOn(CurrentSettings().GetBool("app.cheat_mode")) {}

void GameManager::SetGameState(GAMESTATE state) {
    // Comes before the early return, so the cameras and the map's ground are brought into line
    // even when the screen stays the same.
    ShowScenery(state);
    if (m_CrruntUI && m_CrruntUI->m_GameState == state) {
        return;
    }
    // Looked up before the old screen is ended, so a missing screen throws while the current one
    // is still running.
    UI_Base& next = RootOf(state);
    if (m_CrruntUI) {
        m_CrruntUI->EndUI();
    }
    m_CrruntUI = next;
    for (const Ref<UI_Base>& root : m_Scene.m_UIRootInfo) {
        root->GetNode().SetActive(root == &next);
    }
    // Going to the match screen leaves the flag alone: it is still true when coming from the title
    // and false when coming from the map. Co_GameStart clears it.
    if (state != GAMESTATE::ThreeMatch) {
        loading = state == GAMESTATE::Main;
    }
    next.StartUI();
    if (state == GAMESTATE::ThreeMatch && loading) {
        // The title covers the empty board until the stage is built.
        RootOf(GAMESTATE::Main).GetNode().SetActive(true);
    }
}

UI_Base& GameManager::RootOf(GAMESTATE state) const {
    for (const Ref<UI_Base>& root : m_Scene.m_UIRootInfo) {
        if (root->m_GameState == state) {
            return *root;
        }
    }
    throw std::runtime_error("the scene has no screen " + std::string(EnumName(state)));
}

std::optional<Stage> GameManager::LoadStage(int stage) const {
    const std::optional<EditorSession>& editor = *EditorSession::Current;
    // The loader gets the check as well, so that it can pass over a bundle's copy that cannot be
    // played. What it returns is checked once more, because the built-in stage may fail too.
    std::optional<Stage> record = DataManager::LoadStage(
        stage, {_StageBundle.get(), editor ? std::optional(editor->set) : std::nullopt, WhyUnplayable});
    if (const std::optional<std::string> reason = record ? WhyUnplayable(*record) : std::nullopt) {
        LogError("stage {} cannot be played: {}", stage, *reason);
        return std::nullopt;
    }
    return record;
}

void GameManager::GameSetting() {
    m_specialPopchk = SecurityPlayerPrefs::GetBool("SpecialPopchk", false);
    // The flag stays true until EndFirstPlay, so this block can run more than once for the same
    // player.
    if (m_GameData.GamePlayFirst) {
        GiveFirstItems();
        m_GameData.Set(m_GameData.GamePlayFirst, true);
        TimeManager::AddFreeSetting();
        TimeManager::MissionDaySetting();
    }
    AdGates& gates = AdGates::Instance();
    if (!m_GameData.AdsFreeChk) {
        gates.GameResultAddChk();
        gates.ResumeAdsTimechk();
        AdMob_Manager::Instance().Init_Banner();
    }
    if (TimeManager::AddFreeCheck()) {
        gates.m_addfreedisplaychk = true;
    }
    if (TimeManager::MissionDayChk()) {
        TimeManager::SetSaleTimer(TimeManager::TimerType::Mission);
        TimeManager::MissionDaySetting();
        m_GameData.Set(m_GameData.NowMissionLevel, 0);
    }
}

void GameManager::OnStart() {
    AgePanel::StoreAge("");
    SetGameState(GAMESTATE::Main);
    FirebaseManager::initCloudMessaging();
    GetNode().Add<GameLoader>().Begin();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        FirebaseManager::Instance().endSessionTime();
        PluginManager::ADB_pause();
    } else {
        FirebaseManager::Instance().startSessionTime();
        PluginManager::ADB_resume();
    }
}

void GameManager::ShowScenery(GAMESTATE state) const {
    const bool onMap = state == GAMESTATE::WorldMap;
    WorldMapUI::Instance().showUICheat(onMap);
    m_Scene.WorldCamera->SetEnabled(onMap || state == GAMESTATE::Main);
    m_Scene.m_WorldMap->SetActive(onMap);
}

void GameManager::GiveFirstItems() {
    constexpr int kFirstItems = 2;
    for (int& count : m_GameData.MyItemCnt) {
        // Raises a count to two but never lowers or adds to it: 0 becomes 2 and 5 stays 5, so
        // repeating it gives nothing extra.
        m_GameData.Set(count, std::max(count, kFirstItems));
    }
}

// The record is taken by value because the routine outlives the call that starts it.
Routine GameManager::Co_GameStart(int stage, std::optional<Stage> record) {
    MatchManager::Instance().FirstGameEnd();
    ObjectPool::Instance().Restore_All();
    co_await NextStep();
    Popup_Manager::Instance().Popup_Pop();
    // True only when the title still covers the board; taking the flag and clearing it in one step
    // uncovers the board once.
    if (std::exchange(loading, false)) {
        RootOf(GAMESTATE::Main).GetNode().SetActive(false);
    }
    StartStageNow(stage, std::move(record));
}

} // namespace vessimor
