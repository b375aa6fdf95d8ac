/*
 * Runs the optional parts of a stage's result: a gold count-up, a truck's bonus, its delayed
 * dialog and the two-step skip. Counting starts from nowgold, the amount already shown. For a
 * truck's bonus the picture comes first, then the count is awaited, and only then are the buttons
 * asked for.
 */
#include "shell/stage/game_result_pop.h"

#include "meta/garage/car_port_truck.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vessimor {
namespace {

constexpr int kGoldSteps = 10;
constexpr int kBoxGoldSteps = 25;
constexpr float kCountingScale = 1.3F;
constexpr float kTruckSeconds = 1;
constexpr float kTruckRewardAfter = 0.7F;

// Rounded up, so that a count always comes to its end.
int ShareOf(int amount, int steps) {
    return (amount + steps - 1) / steps;
}

} // namespace

// Counts both amounts up together until the slower one ends. From 0 with 25 gold a share is 3, so
// the count goes 3, 6 and on to 24, where the clamp makes the last step 25. The loop ends only if
// ShowGold moves nowgold on.
Routine GameResultPop::RewardGoldAnimation(int remainGold, int remainGold_box) {
    const int goldInTheEnd = nowgold + remainGold;
    m_scaleani->SetScale(kCountingScale);
    for (int nowgold_box = 0; nowgold < goldInTheEnd || nowgold_box < remainGold_box;) {
        ShowGold(std::min(goldInTheEnd, nowgold + ShareOf(remainGold, kGoldSteps)));
        nowgold_box = std::min(remainGold_box, nowgold_box + ShareOf(remainGold_box, kBoxGoldSteps));
        if (nowgold_box > 0) {
            rewardgold->SetText(fmt::format("+{} (+{})", nowgold, nowgold_box));
        }
        co_await NextStep();
    }
    m_scaleani->SetScale(1);
}

Routine GameResultPop::truckgoldplusani(FoodTruckinfo truck) {
    truckgoldani->SetSprite(TruckSprite(truck.grade));
    PopIn(truckgoldani->GetNode());
    co_await Seconds(kTruckSeconds);
    truckgoldani->GetNode().SetActive(false);
    co_await RewardGoldAnimation(truck.goldplus, 0);
    playbuttondisplay();
}

void GameResultPop::RewardTruckSetting() {
    // While the flag stays set, further calls start no second dialog.
    if (!std::exchange(RewardTruckPopchk, true)) {
        StartRoutine(RewardFoodTruck());
    }
}

Routine GameResultPop::RewardFoodTruck() {
    co_await Seconds(kTruckRewardAfter);
    Popup_Manager::Instance().Popup_Push(Popup::TruckReward);
}

void GameResultPop::BgClickEventback() {
    if (firstskipchk || resultskipchk) {
        BgClickEvent();
    } else {
        SkipStars();
    }
}

} // namespace vessimor
