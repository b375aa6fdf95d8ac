// Puts a match together: the field with its cells, the managers, the object pool and the effects.
#pragma once

#include "engine/match_host.h"

namespace vessimor {

class MatchManager;
class Node;

// The least view of a camera on Layer::World. Its height shows the board at the scale of the UI canvas; its width is
// a little more than the nine columns with their rim and its shadow, so that a narrow window makes the board smaller
// before it cuts the rim.
inline constexpr Vec2 kMatchView{6.8F, 11.635F};

// The field stays hidden until a stage starts, and `parent` must be active in the hierarchy by then.
MatchManager& BuildMatch(Node& parent, const MatchHost& host);

} // namespace vessimor
