// What a Playtest tells its script about the game.
#pragma once

#include <optional>
#include <string>

namespace vessimor {

// Nothing is under way that the player would wait for.
bool IsWaitingForPlayer();

// One line of JSON.
std::string DescribeGame(const std::optional<std::string>& error);

} // namespace vessimor
