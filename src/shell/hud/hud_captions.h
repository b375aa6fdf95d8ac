// The words that sweep across the match screen. All but the monster's hint are pooled and return themselves.
#pragma once

namespace vessimor {

class Node;

void ShowShufflingCaption(Node& parent);
void ShowBonusTimeCaption(Node& parent);
void ShowMoveWarning(Node& parent);

// It begins hidden.
Node& AddJellyMonHint(Node& parent);

} // namespace vessimor
