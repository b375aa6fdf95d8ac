// What makes the stages a campaign: variety, a steady flow of new things, and a rhythm of hard and easy.
#pragma once

#include "stages/campaign.h"
#include "stages/stage_rules.h"

namespace vessimor {

// For each kind of piece, layer or fall, the stages of the map that have it. Matches make the special pieces anywhere,
// so those are left out.
std::map<std::string, std::vector<int>> StagesByFeature(const StageRecords& stages);

// Each stage's own problems, then those of the whole.
Problems CheckCampaign(const StageRecords& stages);

Problems CheckRhythm(const std::vector<Design>& designs);

} // namespace vessimor
