// The game services of the other store's edition, which has achievements and leaderboards but no cloud slot.
#pragma once

#include "services/game_services/gpgs_manager.h"

namespace vessimor {

class GCIC_Manager : public Singleton<GCIC_Manager> {
public:
    static bool isLogin() { return GPGS_Manager::GetIDGPGS().has_value(); }
    void LoginGC();

    static void ShowAchievementsUI() { GPGS_Manager::ShowAchievementsUI(); }
    static void ShowLeaderboardUI() { GPGS_Manager::ShowLeaderboardUI(); }
    static void ReportProgress(const std::string& id, float percent) { GPGS_Manager::ReportProgress(id, percent); }
    static void ReportScore(const std::string& id, std::int64_t value) { GPGS_Manager::ReportScore(id, value); }

    // Only shows the busy icon for a moment.
    void OpenSavedGame(GPGS_Manager::SaveGameType type, LoadingType loading);
};

} // namespace vessimor
