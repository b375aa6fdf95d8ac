// Starts the ads, the analytics and the device bridge, and hands them what they need of the game.
#pragma once

namespace vessimor {

class GameManager;

void ConnectServices(GameManager& game);

} // namespace vessimor
