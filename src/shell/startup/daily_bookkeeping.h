// What a launch on a new day changes: the run of days played, the daily counts, the calendar and the hot-time gifts.
#pragma once

#include "platform/date_time.h"

namespace vessimor {

class GameData;

// Keeps the books by the network's time, and notes on the game manager whether a gift is due. Nothing changes offline.
void GetCurrentTime();

// Counts the day towards the run of days. True the one time that the run reaches its third day.
bool CountRetention(GameData& data, DateTime utc);
void ResetIfNewDay(GameData& data, DateTime utc);
// True when it is a hot time whose gift has not been given today, and marks it given.
bool TakeHotTimeGift(GameData& data, DateTime utc);

} // namespace vessimor
