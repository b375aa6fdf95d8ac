// Things that cross the air of a screen: clouds on the wind, and creatures on a round of their own.
#pragma once

#include "scene/node.h"

namespace vessimor {

class UISprite;

// Drifts right and comes in again on the left, once it is as far out as `limit`.
UISprite& AddDriftingCloud(Node& parent, std::string_view sprite, Vec2 position, float speed, Node& limit);

// Flaps along a curve through the points, head first, again and again. The frames face right.
Node& AddFlier(Node& parent, const std::vector<std::string>& frames, float framesPerSecond, std::vector<Vec3> points,
               float speed);

} // namespace vessimor
