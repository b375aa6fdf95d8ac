/*
 * Picks achievement rows from the data table and looks up the service's ids for achievements and
 * leaderboards in the settings.
 */
#include "services/game_services/achievements.h"

#include "data/tables/table_data_manager.h"
#include "platform/current.h"
#include "platform/settings.h"
#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {

std::vector<GPGSAchivement> AchievementLadder(AchievementType type) {
    // Works on a copy, so the shared table keeps its rows. Erasing preserves the table's order, on
    // which the order of the rungs rests.
    std::vector<GPGSAchivement> ladder = TableDataManager::Instance().m_achivement;
    std::erase_if(ladder, [type](const GPGSAchivement& row) { return row.type != type; });
    return ladder;
}

std::string AchievementId(AchievementType type, int rung) {
    // The setting is one comma-separated list: with "a, b", rung 1 gives "b" and rung 2 gives an
    // empty id. The views in `ids` point into `list`, which must outlive them.
    const std::string list = CurrentSettings().GetString(fmt::format("game_services.achievements.{}", EnumName(type)));
    const std::vector<std::string_view> ids = Split(list, ',');
    return rung >= 0 && rung < std::ssize(ids) ? std::string(Trim(ids[rung])) : "";
}

std::string LeaderboardId(Leaderboard board) {
    switch (board) {
    case Leaderboard::BestScore: return CurrentSettings().GetString("game_services.leaderboards.best_score");
    case Leaderboard::Stage: return CurrentSettings().GetString("game_services.leaderboards.stage");
    case Leaderboard::Stars: return CurrentSettings().GetString("game_services.leaderboards.stars");
    }
    return "";
}

} // namespace vessimor
