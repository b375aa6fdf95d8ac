// Showing and spending the player's gold.
#pragma once

#include "platform/geometry.h"

namespace vessimor {

class Node;
class UILabel;

// It always shows the gold that the player has.
UILabel& AddGoldCounter(Node& parent, Vec2 position);
// The price in that row of the price table.
int PriceOfRow(int row);
// False, with nothing spent, when the player is short; the shop opens.
bool PayGold(int price);

} // namespace vessimor
