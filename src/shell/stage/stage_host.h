// The dialogs and the reports, as the rules of a stage see them.
#pragma once

#include "engine/match_host.h"
#include "scene/component.h"

namespace vessimor {

// Keeps no state of its own: each call goes on to the popup manager, the game manager or the ad
// gates.
class StageScreens : public Component, public MatchScreens {
public:
    std::optional<Stage> LoadStage(int stage) const override;
    void ClearAdDisplay() override;
    // Empties the start dialog's choice as it hands it over, so a second call gets no boosters
    // unless some are picked again.
    StartBoosters TakeBoosters() override;
    void ShowGoals(const Stage& stage) override;
    void ShowStageClear() override;
    void ShowContinue(int continueType, int failCnt) override;
    void ShowGameOver() override;
    void ShowWorldMap() override;
};

class StageReports : public Component, public MatchReports {
public:
    // neverCleared adds a progress report to the usual one.
    void StageBegan(int stage, bool neverCleared) override;
    void FirstMoveMade(int stage) override;
    void ComboReached(int combo) override;
    void BonusTimeBegan(int stage, int movesLeft) override;
    void StageEnded(const StageOutcome& outcome) override;
};

} // namespace vessimor
