// The ladders of achievements and the leaderboards, under the ids that the game-services account gives them.
#pragma once

#include "data/tables/table_rows.h"

#include <string>
#include <vector>

namespace vessimor {

enum class Leaderboard { BestScore = 0, Stage = 2, Stars = 3 };

// The table's rows of that type, lowest rung first.
std::vector<GPGSAchivement> AchievementLadder(AchievementType type);

// Empty for a rung that has none.
std::string AchievementId(AchievementType type, int rung);
// Empty for an unknown board.
std::string LeaderboardId(Leaderboard board);

} // namespace vessimor
