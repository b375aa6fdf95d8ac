// What a Playtest sees of the screens and the dialogs.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vessimor {

// Loading is done, and the top dialog is fully in or else the screen is at rest.
bool AreScreensAtRest();
// Adds "screen", "dialogs" and "save".
void DescribeScreens(nlohmann::ordered_json& answer);

} // namespace vessimor
