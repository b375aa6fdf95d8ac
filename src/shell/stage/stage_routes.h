// The ways into and out of a stage that several dialogs share.
#pragma once

#include "core/stage.h"

#include <optional>

namespace vessimor {

// Stage numbers start at 1. A stage that cannot be played takes the player to the map, with a notice.
void OpenStartDialog(int stage);
// Builds the stage on the match screen, from the record if one is given.
void StartStageNow(int stage, std::optional<Stage> record = std::nullopt);
void RefuseStage();

// Closes the top dialog and offers the stage being played again.
void OfferReplay();
// Notes that the player is leaving the stage without clearing it this time.
void GiveUpStage();

// What follows a large dialog's slide down, and its slide up.
void RouteTowardsMap();
void RouteBackToGame();

} // namespace vessimor
