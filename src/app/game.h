// Puts the game together: registers its scenes with a world and starts the first.
#pragma once

namespace vessimor {

class World;
struct EditorSession;

// Both throw, before anything starts, when a record that comes with the game is damaged.
void LaunchGame(World& world);
// The same scenes, beginning with the level editor. The devices should not be on the player's own data.
void LaunchEditor(World& world, const EditorSession& session);

} // namespace vessimor
