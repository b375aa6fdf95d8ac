// What every offer and reward needs: paying and granting, prices, table rows, and rewarded videos.
#pragma once

#include "data/tables/table_data_manager.h"
#include "platform/date_time.h"
#include "scene/guard.h"

namespace vessimor {

class Component;

TableDataManager& Tables();

// All zeros for an index beyond the table, so that a missing row grants nothing.
template <class Row>
Row RowOrEmpty(const std::vector<Row>& table, int index) {
    const Row* row = RowAt(table, index);
    return row != nullptr ? *row : Row{};
}

void AddGold(int amount);
// Paid items count from 0: hammer, bomb, lightning. Any other number grants nothing.
void AddPaidItem(int item, int count);

// The first of the three names, and of the three descriptions, in the text table.
inline constexpr int kPaidItemNameText = 48;
inline constexpr int kPaidItemInfoText = 51;

// The full name of a picture that a table or a reward names.
std::string RewardSprite(std::string_view name);
std::string PaidItemSprite(int item);

// Whether a watched video is counted in analytics as a click of its location. Most places count it.
enum class AdClick { Counted, Uncounted };

// Asks for a rewarded video. `onReward` runs when it was watched, if the owner is still there. False when none was
// ready.
bool WatchVideo(Component& owner, std::string location, Action onReward, AdClick click = AdClick::Counted);
void ReportAdEvent(const std::string& location);

// Whole seconds, rounded up, and no more than a year; 0 once the moment has passed.
int SecondsUntil(DateTime moment, DateTime now);

// Closes a large dialog without leaving the stage, if one is being played.
void SlideAway(const Component& dialog);

} // namespace vessimor
