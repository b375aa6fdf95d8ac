/*
 * Tracks how many rungs of each achievement ladder the player has climbed and reports new rungs
 * and scores to the game service. The save record holds the counts, and a count doubles as the
 * index of the next rung.
 */
#include "shell/game_manager.h"

#include "services/game_services/achievements.h"
#include "services/game_services/gpgs_manager.h"

namespace vessimor {
namespace {

constexpr int kLadderFinished = -1;
constexpr float kUnlocked = 100;

int& RungsReached(GameData& data, AchievementType type) {
    // The order must match AchievementType, whose value picks the entry.
    const std::array counts{&data.AcvStageIndex, &data.AcvStarIndex, &data.AcvComboIndex, &data.AcvScoreIndex};
    return *counts.at(static_cast<std::size_t>(type));
}

} // namespace

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) {
    const std::vector<GPGSAchivement> ladder = AchievementLadder(type);
    return index >= 0 && index < std::ssize(ladder) ? ladder[index].value : kLadderFinished;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!m_GameData.LoginChk) {
        return;
    }
    const int threshold = GPGS_AchievemenetNextValue(type, RungsReached(m_GameData, type));
    // Needs the first test, since any value from -1 up would pass the second at the top of a
    // ladder. With thresholds of 10 and 20, a value of 25 unlocks the first rung in one call and
    // the second in the next.
    if (threshold != kLadderFinished && current_value >= threshold) {
        GPGS_AchivementUpdate(type);
    }
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    int& reached = RungsReached(m_GameData, type);
    // Read before the count goes up, or the id would be that of the following rung.
    const std::string id = AchievementId(type, reached);
    m_GameData.Add(reached, 1);
    GPGS_Manager::ReportProgress(id, kUnlocked);
}

void GameManager::GPGS_LeaderBoardUpdate(Leaderboard type, int value) {
    const std::string id = LeaderboardId(type);
    // While signed out, the best score is not saved either.
    if (!m_GameData.LoginChk || id.empty()) {
        return;
    }
    if (type == Leaderboard::BestScore) {
        m_GameData.Set(m_GameData.MyBestScore, value);
    }
    GPGS_Manager::ReportScore(id, value);
}

} // namespace vessimor
