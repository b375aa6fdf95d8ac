// Spending the player's gold.
#pragma once

namespace vessimor {

// The price in that row of the price table.
int PriceOfRow(int row);
// False, with nothing spent, when the player is short; the shop opens.
bool PayGold(int price);

} // namespace vessimor
