// Puts the game together: registers its scenes with a world and starts the first.
#pragma once

namespace vessimor {

class World;

void LaunchGame(World& world);

} // namespace vessimor
