// Runs a world in a window, in real time.
#pragma once

namespace vessimor {

class Window;
class World;

// Returns when the game or the desktop asks to quit.
void RunInWindow(World& world, Window& window);

} // namespace vessimor
