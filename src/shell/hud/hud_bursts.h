// The sparkles of the HUD. Each is pooled, plays once and returns itself.
#pragma once

#include "platform/geometry.h"

namespace vessimor {

class Node;

enum class HudBurst { Goal, Star, StelePieces };

// `position` is on the canvas.
void PlayBurst(HudBurst burst, Node& parent, Vec3 position);

} // namespace vessimor
