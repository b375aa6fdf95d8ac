// A match with no screens around it, for tools and tests. It only remembers what it was told.
#pragma once

#include "engine/match/match_manager.h"
#include "platform/devices.h"
#include "scene/world.h"

namespace vessimor {

class BareHost : public MatchHud, public MatchScreens, public MatchTutorial, public MatchReports {
public:
    enum class Dialog { None, Goals, Clear, Continue, GameOver };

    Dialog dialog = Dialog::None;
    int continueType = 0;
    StartBoosters boosters{};
    std::vector<StageOutcome> outcomes;

private:
    void UI_Init() override {}
    float Top_Point() const override { return kBoardSag; }
    float Bottom_Point() const override { return kBoardSag; }
    void ScoreUIInit() override {}
    void ScoreUpdate(int /*score*/, bool /*init*/) override {}
    void MoveLimitSetting(int /*moves*/) override {}
    void ADMoveLimitSetting(int /*from*/, int /*add*/, Action done) override { done(); }
    void MoveWarning() override {}
    void MissionInit(const std::vector<MissionInfo>& /*goals*/, bool /*isScoreMission*/) override {}
    void MissionUpdate(int /*slot*/, const MissionInfo& /*goal*/) override {}
    void FlyToGoal(const GoalFlight& /*flight*/, Action arrived) override { arrived(); }
    void ShufflingText() override {}
    void BonusTime() override {}
    void SetSkipButtonState(bool /*shown*/) override {}
    void JellyMon_Select(bool /*selected*/) override {}
    void CashItemUse(Board& /*cell*/) override {}
    int CashUseCount() const override { return 0; }
    void VisibleAdRewardBox() override {}
    void RestartRewardBox() override {}
    void CloseRewardBox() override {}

    void ClearAdDisplay() override {}
    StartBoosters TakeBoosters() override { return std::exchange(boosters, {}); }
    void ShowGoals(const Stage& /*stage*/) override { dialog = Dialog::Goals; }
    void ShowStageClear() override { dialog = Dialog::Clear; }
    void ShowContinue(int type, int failCnt) override;
    void ShowGameOver() override { dialog = Dialog::GameOver; }
    void ShowWorldMap() override { dialog = Dialog::None; }

    bool IsTutorial() const override { return false; }
    void StartStageTutorial(int /*stage*/) override {}
    void Tutorial_End() override {}

    void StageBegan(int /*stage*/, bool /*neverCleared*/) override {}
    void FirstMoveMade(int /*stage*/) override {}
    void ComboReached(int /*combo*/) override {}
    void BonusTimeBegan(int /*stage*/, int /*movesLeft*/) override {}
    void StageEnded(const StageOutcome& outcome) override { outcomes.push_back(outcome); }
};

// A run of its own, with headless devices, a world, a camera and a match under a bare host.
class BareMatch {
public:
    // Unless it is `drawn`, decoration is left out, which changes nothing in the game.
    explicit BareMatch(std::uint64_t seed = 0, bool drawn = false);

    // Starts the stage and closes its goal dialog. False when it is refused.
    bool Start(const Stage& stage, int number = 1);

    // Steps until the board waits for a move or the stage is over. False if that takes 120 game seconds.
    bool Settle();

    MatchManager& Match() const { return *m_Match; }
    BareHost& Host() { return m_Host; }
    World& GetWorld() { return m_World; }

private:
    BareHost m_Host;
    Devices m_Devices;
    World m_World{m_Devices};
    Ref<MatchManager> m_Match;
};

bool IsStageOver(const MatchManager& match);

} // namespace vessimor
