/*
 * Supplies the default LoadStage, which asks DataManager for the stage.
 */
#include "engine/match_host.h"

#include "data/data_manager.h"

namespace vessimor {

std::optional<Stage> MatchScreens::LoadStage(int stage) const {
    return DataManager::LoadStage(stage);
}

} // namespace vessimor
