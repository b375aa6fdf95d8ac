// What a Playtest tells its script about the stage being played.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vessimor {

bool IsStageOnScreen();

// Null outside a stage.
nlohmann::ordered_json DescribeMatch();

} // namespace vessimor
