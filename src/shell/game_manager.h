// The context of the main scene: it owns the save record, switches the screens, starts stages and carries the flags
// by which one dialog steers the next.
#pragma once

#include "core/stage.h"
#include "data/save/game_data.h"
#include "data/stage/world_data.h"
#include "data/tables/table_rows.h"
#include "platform/per_run.h"
#include "shell/ui_base.h"

#include <memory>
#include <optional>
#include <vector>

namespace vessimor {

class Bundle;
class Camera;
enum class Leaderboard;

class GameManager : public Component {
public:
    struct SceneParts {
        Ref<Camera> WorldCamera;
        Ref<Node> m_WorldMap; // the ground beneath the map's road
        // The second holds the stage list.
        std::vector<Ref<UI_Base>> m_UIRootInfo;
    };

    GameManager();
    // Throws outside the main scene.
    static GameManager& Instance() { return **m_Instance; }
    static bool Exists() { return static_cast<bool>(*m_Instance); }
    void Bind(SceneParts parts) { m_Scene = std::move(parts); }

    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const { return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main; }
    bool IsInStage() const { return GetGameState() == GAMESTATE::ThreeMatch; }
    UI_Base& RootOf(GAMESTATE state) const;

    // Stage numbers start at 1. The match screen must be showing. The record is loaded unless it is given.
    void GameStart(int stage, std::optional<Stage> record = std::nullopt) {
        m_StageStart = StartRoutine(Co_GameStart(stage, std::move(record)));
    }
    bool IsStartingStage() const { return m_StageStart.IsRunning(); }
    // From the downloaded bundle, unless its copy is unreadable or cannot be played, or else the built-in stages;
    // nothing when the one it comes to is unreadable or cannot be played.
    std::optional<Stage> LoadStage(int stage) const;
    void SetStageBundle(std::shared_ptr<const Bundle> bundle) { _StageBundle = std::move(bundle); }

    // The settings of a run that follow from the save record. Runs again after a restore.
    void GameSetting();
    // From now on the game opens on the map.
    void EndFirstPlay() { m_GameData.Set(m_GameData.GamePlayFirst, false); }

    // The threshold of that rung of a ladder, or -1 past its top.
    static int GPGS_AchievemenetNextValue(AchievementType type, int index);
    // Unlocks the next rung, and no more, if the value reaches it. This and the leaderboards wait for a sign-in.
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    void GPGS_AchivementUpdate(AchievementType type);
    void GPGS_LeaderBoardUpdate(Leaderboard type, int value);

    void setStageMustClear(bool mustClear) { stage_must_clear = mustClear; }
    bool getStageMustClear() const { return stage_must_clear; }

    GameData m_GameData;
    WorldData m_WorldData;

    const bool isCheatModeOn;
    // Loading shows no bar and ends on the match screen.
    bool isPlayFromEditor = false;
    // From the title until the map or the first stage takes over.
    bool loading = true;
    // While false, the back key and the buttons that open dialogs do nothing.
    bool m_isTouch = true;
    // A screen asked for whose pictures are still being decoded; the one that is up stays until they are in.
    std::optional<GAMESTATE> m_ComingState;

    // Set by a dialog before it slides out, and used up at the end of the slide.
    bool m_restatchk = false;
    bool m_replaychk = false;
    bool m_specialmissionchk = false;
    bool m_specialmissionstart = false;
    bool unclokgoldchk = false;

    bool newstageclear = false;  // the frontier stage was cleared and the map does not show it yet
    bool playquitchk = false;    // the stage was left uncleared
    bool OnResumechk = false;    // the pause dialog was opened by a return to the application
    bool dailyrewardchk = false; // a hot-time gift is due
    bool m_adsRewardchk = false; // the gift dialog is showing a video's reward, not the hot-time gift
    bool m_ratepopchk = false;   // the rating dialog is open
    bool m_specialPopchk = false;

    // The screen to open once the player has signed in.
    bool m_Achivementloginchk = false;
    bool m_LeadBoardloginchk = false;

private:
    void OnCreate() override { m_Instance = this; }
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void ShowScenery(GAMESTATE state) const;
    void GiveFirstItems();
    Routine Co_GameStart(int stage, std::optional<Stage> record);

    static inline PerRun<Ref<GameManager>> m_Instance;
    SceneParts m_Scene;
    Ref<UI_Base> m_CrruntUI;
    std::shared_ptr<const Bundle> _StageBundle;
    RoutineHandle m_StageStart;
    bool stage_must_clear = false;
};

// The player's save record.
inline GameData& PlayerData() {
    return GameManager::Instance().m_GameData;
}

} // namespace vessimor
