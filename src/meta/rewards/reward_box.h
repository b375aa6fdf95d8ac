// The balloon that drifts across a few stages, and offers a reward for a video when it is tapped.
#pragma once

#include "data/tables/table_data_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {

class RewardBox : public Component {
public:
    static RewardBox& Build(Node& parent);

    // Decides whether this stage gets a balloon, and when.
    void ReStart();
    void PlayRewardBox(bool isMoveChoose);
    void Close();
    void ResetTime();

    void OnCLickButton();

    int Percentage = 7; // of the stages

private:
    void OnUpdate() override;
    void ChooseCurrentReward(bool isMoveChoose);
    void RewardResult() const;

    Ref<Node> m_RewardBoxObj;
    TweenHandle m_Sequence;
    std::optional<FreeBox> m_CurrentReward;
    float m_Time = 0;
    float m_StartDelayTiem = 0;
    bool m_IsDue = false; // this stage's balloon is still to come
};

} // namespace vessimor
