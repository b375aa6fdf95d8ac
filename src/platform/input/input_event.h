// What the player or the desktop did, as the window reports it or a script makes it up.
#pragma once

#include "platform/geometry.h"

#include <string>

namespace vessimor {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Pause, Resume, Quit };

    Type type = Type::PointerMove;
    Vec2 position{0};       // frame pixels, origin top left; for pointer and wheel events
    float wheel = 0;        // notches, positive away from the player
    std::string text{};     // a key's SDL name, or the typed UTF-8
    bool secondary = false; // the right mouse button, which only the editor listens to
};

} // namespace vessimor
