#include "engine/steps/turn_steps.h"

#include "engine/board/match_search.h"
#include "engine/dressing/gravity_displayer.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "pieces/routes/lizard_road.h"

namespace vessimor {
namespace {

constexpr float kHintSeconds = 5;
constexpr float kArrowSeconds = 8;
constexpr float kRoadTraceSeconds = 7;

// Moves an idle timer on by a step. When it passes its period it starts again.
bool RunsOut(float& timer, float period) {
    timer += kStepSeconds;
    if (timer <= period) {
        return false;
    }
    timer = 0;
    return true;
}

} // namespace

void WaitStep::Step_Play() {
    MatchManager& match = MatchManager::Instance();
    if (ShufflingCheck(match.m_ListBoard)) {
        match.SetStep(StepType::Shuffling);
    }
    hinttime = 0;
    GravityShowTime = 0;
    LizardLoadTime = 0;
    MissionLizard = std::ranges::any_of(MissionManager::Instance().List_MsInfo_UI,
                                        [](const MissionInfo& goal) { return goal.type == MissionType::Lizard; });
    if (!std::exchange(focuscheck, false)) {
        match.Host.hud.VisibleAdRewardBox();
        return;
    }
    // The focus pieces pulse only while the board waits; a shuffle that has begun would end it at once.
    if (match.m_StepType == StepType::Wait) {
        match.FocusShow();
    }
    if (!match.Host.tutorial.IsTutorial()) {
        match.ShowGravity();
    }
}

void WaitStep::Step_Process() {
    MatchManager& match = MatchManager::Instance();
    if (!match.IsFocus() && RunsOut(hinttime, kHintSeconds)) {
        match.HintOffer();
    }
    // The time goes on counting while the arrows are held back.
    GravityShowTime += kStepSeconds;
    if (GravityShowTime > kArrowSeconds && !*GravityDisplayer::useDefaultGravity) {
        GravityShowTime = 0;
        match.ShowGravity();
    }
    if (MissionLizard && RunsOut(LizardLoadTime, kRoadTraceSeconds)) {
        LizardLoadPanel::ShowTrace();
    }
}

void MissionStep::Step_Play() {
    MatchManager& match = MatchManager::Instance();
    MissionManager& missions = MissionManager::Instance();
    isItemStep = false;
    if (std::ranges::any_of(match.m_ListBoard, &Board::m_MatchingCheck)) {
        match.SetStep(StepType::Matching);
    } else if (missions.CheckMissionClear()) {
        match.SetStep(StepType::Clear);
    } else if (missions.CheckMissionFail()) {
        missions.MissionFailAnimation([] { MatchManager::Instance().SetStep(StepType::Fail); });
    } else {
        match.SetStep(StepType::Wait);
    }
}

void ClearStep::Step_Play() {
    // Bonus time comes back here after each of its cascades.
    if (MatchManager& match = MatchManager::Instance(); match.m_MatchState == MatchState::Playing) {
        match.SetMatchState(MatchState::BonusTime);
    }
}

void StateStep::Step_Play() {
    MatchManager::Instance().SetMatchState(m_State);
}

} // namespace vessimor
