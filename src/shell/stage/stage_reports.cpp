/*
 * Turns the events of a stage into analytics calls, and passes combos on to the achievements.
 * Nothing is stored between calls, so the caller decides when each event is due and whether a
 * clear is the first.
 */
#include "shell/stage/stage_host.h"

#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"

namespace vessimor {
namespace {

using Name = FB_EVENT_NAME;
using Param = FB_EVENT_PARAM_NAME;

// A template because the reported values are of different types: texts for behavior, numbers for
// moves, score and stars.
template <class Value>
void ReportStage(Param parameter, Value value, int stage) {
    FirebaseManager::Instance().logEvent(Name::STAGE, parameter, value, stage);
}

// How far a player gets in a stage that they have not cleared before.
void ReportProgress(const char* step, int stage) {
    const FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.logEvent(Name::STAGE_LEVEL, analytics.UserKind(), step, stage);
}

// Every first clear sends two events. Stages 10 and 15 add one of their own, and 15 also tracks a
// milestone.
void ReportFirstClear(int stage) {
    ReportStage(Param::behavior, "clearcount", stage);
    ReportProgress("clear", stage);
    if (stage == 10) {
        FirebaseManager::Instance().logEvent(Name::STAGE_10_CLEAR, Param::user, "check", stage);
    } else if (stage == 15) {
        FirebaseManager::Instance().logEvent(Name::STAGE_15_CLEAR, Param::user, "check", stage);
        FirebaseManager::TrackMilestone(FirebaseManager::Milestone::Stage15Cleared);
    }
}

} // namespace

void StageReports::StageBegan(int stage, bool neverCleared) {
    ReportStage(Param::behavior, "begin", stage);
    if (neverCleared) {
        ReportProgress("load", stage);
    }
}

void StageReports::FirstMoveMade(int stage) {
    ReportProgress("play", stage);
}

void StageReports::ComboReached(int combo) {
    GameManager::Instance().GPGS_AchivenmentCompare(AchievementType::Combo, combo);
}

void StageReports::BonusTimeBegan(int stage, int movesLeft) {
    ReportStage(Param::move, movesLeft, stage);
}

// An ended stage counts as a play whatever its outcome. A first clear of stage 10 without paid
// items sends play, clear, score, star and clearcount, then the progress step and the stage 10
// event.
void StageReports::StageEnded(const StageOutcome& outcome) {
    ReportStage(Param::behavior, "play", outcome.stage);
    ReportStage(Param::behavior, outcome.cleared ? "clear" : "fail", outcome.stage);
    if (outcome.cleared) {
        ReportStage(Param::score, outcome.score, outcome.stage);
        ReportStage(Param::star, outcome.stars, outcome.stage);
    }
    if (outcome.firstClear) {
        ReportFirstClear(outcome.stage);
    }
    if (outcome.paidItemsUsed > 0) {
        ReportStage(Param::useitem, outcome.paidItemsUsed, outcome.stage);
    }
}

} // namespace vessimor
