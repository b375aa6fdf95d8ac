// The match screen's root and its HUD. It decides nothing about the game: every number it shows is handed to it.
#pragma once

#include "engine/match_host.h"
#include "platform/per_run.h"
#include "scene/node.h"
#include "shell/ui_base.h"

namespace vessimor {

class Camera;
class CashItemBar;
class GoalPanel;
class RewardBox;
class ScoreGauge;
class UIAnchor;
class UILabel;
class UI_ADPresent;

class UI_ThreeMatch : public UI_Base, public MatchHud {
public:
    // The screen begins hidden. `threeMatchObj` holds its board and backdrop, and is shown and hidden with it.
    static UI_ThreeMatch& Build(Node& canvas, Node& threeMatchObj, Camera& matchCamera);
    Camera& MatchCamera() const { return *m_MatchCamera; }
    static UI_ThreeMatch& Instance() { return **m_Instance; }

    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

    void StartUI() override;
    void EndUI() override;

    // Takes the warning colours off the moves.
    void StartUI_Animation() const;
    // Something is on its way that the player has to wait for.
    bool IsBusy() const;
    CashItemBar& CashItems() const { return *m_CashItems; }

    void UI_Init() override;
    float Top_Point() const override;
    float Bottom_Point() const override;
    void ScoreUIInit() override;
    void ScoreUpdate(int score, bool init) override;
    void MoveLimitSetting(int moves) override;
    void ADMoveLimitSetting(int from, int add, Action done) override;
    void MoveWarning() override;
    void MissionInit(const std::vector<MissionInfo>& goals, bool isScoreMission) override;
    void MissionUpdate(int slot, const MissionInfo& goal) override;
    void FlyToGoal(const GoalFlight& flight, Action arrived) override;
    void ShufflingText() override;
    void BonusTime() override;
    void SetSkipButtonState(bool shown) override;
    void JellyMon_Select(bool selected) override;
    void CashItemUse(Board& cell) override;
    int CashUseCount() const override;
    void VisibleAdRewardBox() override;
    void RestartRewardBox() override;
    void CloseRewardBox() override;

    // For developers; their buttons are shown in cheat mode.
    static void setCheatClearClick();
    static void setCheatGameclearClick();

private:
    void OnCreate() override;
    void OnEnable() override;

    void BuildTopBar(Node& overlay);
    void BuildBottomBar(Node& overlay);
    void BuildDeveloperButtons();
    void FitScreen();
    float InBoardWorld(float canvasY) const;
    static void PauseClick();
    void SkipClick();
    Routine CO_ADMoveLimitSetting(int from, int add, Action done);

    static inline PerRun<Ref<UI_ThreeMatch>> m_Instance;

    Ref<Node> ThreeMatch_Obj;
    Ref<Camera> m_MatchCamera;
    Ref<UIAnchor> _ThreeMatchTopAnchor;
    Ref<UIAnchor> _ThreeMatchBottomAnchor;
    Ref<UILabel> m_StageLabel;
    Ref<UILabel> MoveLabel;
    Ref<ScoreGauge> m_Score;
    Ref<GoalPanel> m_Goals;
    Ref<CashItemBar> m_CashItems;
    Ref<Node> m_Captions;
    Ref<Node> UI_Block;
    Ref<Node> UI_JellyMonText;
    Ref<Node> _BonusTimeSkipObj;
    Ref<UI_ADPresent> ADRewardObj;
    Ref<RewardBox> m_Balloon;
};

} // namespace vessimor
