// What makes a stage sound. A record that breaks one of these rules may load, but cannot be relied on to be winnable.
#pragma once

#include "core/stage.h"

namespace vessimor {

using Problems = std::vector<std::string>;

// A sentence for each rule that the record breaks.
Problems CheckStage(const Stage& stage);

} // namespace vessimor
