// The special mission: five special stages in a row, and the reward after the last.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <array>

namespace vessimor {

inline constexpr int kMissionSteps = 5;

// Pushes the mission's progress, or its reward once every step is done.
void OpenMissionDialog();

// A special stage has been cleared.
void CompleteMissionStep();

class SpecialMissionPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { ExitButtonClick(); }

    void PlayButtonClick() const;
    void ExitButtonClick() const;

private:
    static Routine Co_Blink(Ref<Node> mark);

    std::array<Ref<Node>, kMissionSteps> missionlevel;
};

class MissionRewardPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { RewardClick(); }

    void RewardClick();

private:
    Ref<Node> m_Prizes;
    int rewardgold = 0;
    std::vector<int> List_Item; // one of each
};

} // namespace vessimor
