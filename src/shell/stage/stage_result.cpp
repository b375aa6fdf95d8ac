/*
 * Rates a cleared stage, saves the better of the old and new results, and credits gold and stars
 * for what is newly earned.
 */
#include "shell/stage/stage_result.h"

#include "data/save/game_data.h"
#include "shell/wallet.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kFirstStarPriceRow = 7;

// Only stars above the earlier count get a price. Going from 1 star to 2 lists rows 8 and 9 for
// the second and third star, but adds only row 8 to the total.
void rewardachive(GameData& data, StageResult& result) {
    for (int star = result.beforestarcnt; star < kMostStars; ++star) {
        result.rewardstarlist.at(star) = PriceOfRow(kFirstStarPriceRow + star);
        result.totalrewardgold += star < result.starcnt ? result.rewardstarlist.at(star) : 0;
    }
    data.Add(data.MyGold, result.totalrewardgold);
    data.Add(data.MyStar, result.NewStars());
    data.Add(data.MyRewardStar, result.NewStars());
}

} // namespace

StageResult RecordResult(GameData& data, int stage, const Stage& record, int score, int frontier) {
    SSD saved = GameData::SSD_GetData(stage);
    // Takes the old best score before saved is raised below, or BestScorechk could never see a new
    // record. The clamp on the old stars keeps the index in rewardachive within the list.
    StageResult result{.nowscore = score,
                       .bestscore = saved.BestScore,
                       .starcnt = 1 + (score >= record.scoreStar2 ? 1 : 0) + (score >= record.scoreStar3 ? 1 : 0),
                       .beforestarcnt = std::clamp(saved.BestStartCnt, 0, kMostStars)};
    result.bestStarCnt = std::max(result.starcnt, result.beforestarcnt);

    saved.BestScore = std::max(saved.BestScore, score);
    saved.BestStartCnt = result.bestStarCnt;
    data.SetBestStarCount(stage, result.bestStarCnt, false, frontier);
    GameData::SSD_Save(stage, saved);
    rewardachive(data, result);
    return result;
}

} // namespace vessimor
