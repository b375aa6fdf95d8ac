// All that the rules ask of the screens around the board. The game's shell implements these; so does the bare host
// under which tools and tests play.
#pragma once

#include "core/stage.h"
#include "platform/geometry.h"
#include "scene/guard.h"

#include <optional>

namespace vessimor {

class Board;

// A goal's icon on its way from the board to its slot.
struct GoalFlight {
    Vec3 from{0}; // in the board's world
    int slot = 0;
    MissionKind kind = MissionKind::None;
    int amount = 1;
    int sequence = 0;   // from 0 to 5; staggers the flights to one slot
    bool pulse = false; // the icon swells before it leaves
    int steleType = 0;  // the shape of a stele, else 0
};

class MatchHud {
public:
    virtual ~MatchHud() = default;

    // A new stage: no paid item is selected or counted, and the star gauge is to be set afresh.
    virtual void UI_Init() = 0;
    // The heights, in the board's world, between which the board is placed. Its middle hangs kBoardSag below theirs.
    virtual float Top_Point() const = 0;
    virtual float Bottom_Point() const = 0;

    virtual void ScoreUIInit() = 0;
    virtual void ScoreUpdate(int score, bool init) = 0;

    virtual void MoveLimitSetting(int moves) = 0;
    // Counts the label up from `from` by `add`, then calls back.
    virtual void ADMoveLimitSetting(int from, int add, Action done) = 0;
    virtual void MoveWarning() = 0;

    virtual void MissionInit(const std::vector<MissionInfo>& goals, bool isScoreMission) = 0;
    virtual void MissionUpdate(int slot, const MissionInfo& goal) = 0;
    // `arrived` lowers the count on display and calls MissionUpdate.
    virtual void FlyToGoal(const GoalFlight& flight, Action arrived) = 0;

    virtual void ShufflingText() = 0;
    virtual void BonusTime() = 0;
    virtual void SetSkipButtonState(bool shown) = 0;
    virtual void JellyMon_Select(bool selected) = 0;

    // A cell was pressed while the touch state is CashItemUse.
    virtual void CashItemUse(Board& cell) = 0;
    // How many paid items this stage has used.
    virtual int CashUseCount() const = 0;

    // The two offers of a rewarded ad: the gift box and the balloon.
    virtual void VisibleAdRewardBox() = 0;
    virtual void RestartRewardBox() = 0;
    virtual void CloseRewardBox() = 0;
};

// A cross, a bomb and a rainbow.
using StartBoosters = std::array<bool, 3>;

class MatchScreens {
public:
    virtual ~MatchScreens() = default;

    // From the built-in resources, unless the host has a downloaded bundle to offer.
    virtual std::optional<Stage> LoadStage(int stage) const;
    // A stage is being started by its number, which lets the dialogs show an ad again.
    virtual void ClearAdDisplay() = 0;
    // Hands over the boosters chosen for this stage and forgets the choice.
    virtual StartBoosters TakeBoosters() = 0;

    // Closing this dialog must call MatchManager::TutorialCheck(), on a later step.
    virtual void ShowGoals(const Stage& stage) = 0;
    virtual void ShowStageClear() = 0;
    // Accepting passes `continueType` to MissionManager::ContinueBonus().
    virtual void ShowContinue(int continueType, int failCnt) = 0;
    virtual void ShowGameOver() = 0;
    virtual void ShowWorldMap() = 0;
};

class MatchTutorial {
public:
    virtual ~MatchTutorial() = default;

    virtual bool IsTutorial() const = 0;
    // Resets the tutorial and shows the stage's opening pages, if it has any.
    virtual void StartStageTutorial(int stage) = 0;
    virtual void Tutorial_End() = 0;
};

struct StageOutcome {
    int stage = 0;
    bool cleared = false;
    bool firstClear = false;
    int score = 0;
    int stars = 0; // of a clear
    int paidItemsUsed = 0;
};

// For analytics and achievements.
class MatchReports {
public:
    virtual ~MatchReports() = default;

    virtual void StageBegan(int stage, bool neverCleared) = 0;
    // Once an attempt, and only on a stage that was never cleared.
    virtual void FirstMoveMade(int stage) = 0;
    virtual void ComboReached(int combo) = 0;
    virtual void BonusTimeBegan(int stage, int movesLeft) = 0;
    virtual void StageEnded(const StageOutcome& outcome) = 0;
};

// They must all last as long as the match does. Nothing is asked of them before the first stage starts.
struct MatchHost {
    MatchHud& hud;
    MatchScreens& screens;
    MatchTutorial& tutorial;
    MatchReports& reports;
};

inline constexpr float kBoardSag = 0.85F;

} // namespace vessimor
