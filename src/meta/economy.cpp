/*
 * Gathers the small services that offers and rewards share: changing the player's gold and items,
 * naming pictures, showing rewarded videos and closing dialogs. Balances are changed through
 * PlayerData's Add, and an item number is checked against the stored counts before it is used as
 * an index.
 */
#include "meta/economy.h"

#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/slide_drivers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vessimor {
namespace {

constexpr int kNoStage = -1;

bool IsPaidItem(int item) {
    return item >= 0 && item < static_cast<int>(PlayerData().MyItemCnt.size());
}

} // namespace

TableDataManager& Tables() {
    return TableDataManager::Instance();
}

void AddGold(int amount) {
    PlayerData().Add(PlayerData().MyGold, amount);
}

void AddPaidItem(int item, int count) {
    if (IsPaidItem(item)) {
        PlayerData().Add(PlayerData().MyItemCnt[item], count);
    }
}

std::string RewardSprite(std::string_view name) {
    return fmt::format("meta/{}", name);
}

std::string PaidItemSprite(int item) {
    // Pictures are numbered from 1 and items from 0, so item 0 gives "meta/item_01". An unknown
    // item gives an empty name.
    return IsPaidItem(item) ? RewardSprite(fmt::format("item_0{}", item + 1)) : "";
}

// One video may be reported more than once; only its first reward counts.
bool WatchVideo(Component& owner, std::string location, Action onReward, AdClick click) {
    // The action is held by a shared pointer, so copies of this callback all see when it has been
    // used up.
    const auto complete = [owner = Ref<Component>(owner),
                           pending = std::make_shared<Action>(std::move(onReward))](bool rewarded) {
        if (rewarded && owner && *pending) {
            // Emptied before it runs, so a second report that arrives during the reward already
            // finds nothing to call.
            std::exchange(*pending, nullptr)();
        }
    };
    const bool counted = click == AdClick::Counted;
    return AdManager::Instance().Ad_Show(complete, nullptr, counted ? FB_EVENT_NAME::AD : FB_EVENT_NAME::NONE,
                                         counted ? FB_EVENT_PARAM_NAME::location : FB_EVENT_PARAM_NAME::NONE,
                                         std::move(location));
}

void ReportAdEvent(const std::string& location) {
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, location, kNoStage);
}

int SecondsUntil(DateTime moment, DateTime now) {
    constexpr double kYear = 365.0 * 24 * 60 * 60;
    // Clamped while still a double, so that a far-off date cannot overflow the int. 0.2 seconds
    // left gives 1, and 3 seconds past gives 0.
    return static_cast<int>(std::clamp(std::ceil(moment.SecondsSince(now)), 0.0, kYear));
}

void SlideAway(const Component& dialog) {
    auto& driver = dialog.GetNode().Get<Parent_Pop>();
    if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap) {
        driver.MoveToBottom();
    } else {
        driver.ComeBackGame();
    }
}

} // namespace vessimor
