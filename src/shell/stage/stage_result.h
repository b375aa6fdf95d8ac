// Rates a cleared stage, records it and pays for the stars that are new.
#pragma once

#include "core/stage.h"

#include <array>

namespace vessimor {

class GameData;

inline constexpr int kMostStars = 3;

struct StageResult {
    bool BestScorechk() const { return nowscore > bestscore; }
    int NewStars() const { return starcnt > beforestarcnt ? starcnt - beforestarcnt : 0; }

    int nowscore = 0;
    int bestscore = 0; // before this play
    int starcnt = 1;
    int beforestarcnt = 0;
    int bestStarCnt = 0; // after it
    // The gold of each star; 0 for one that was earned before.
    std::array<int, kMostStars> rewardstarlist{};
    int totalrewardgold = 0;
};

StageResult RecordResult(GameData& data, int stage, const Stage& record, int score, int frontier);

} // namespace vessimor
