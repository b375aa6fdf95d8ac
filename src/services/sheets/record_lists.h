// The local profile's achievements and best results, as lists for a sheet. `records` pairs ids with their values.
#pragma once

#include "platform/geometry.h"
#include "platform/sdk/sandbox/sandbox_presenter.h"

namespace vessimor {

class Node;

// Every rung of every ladder; those not yet reached are dimmed.
void AddAchievementList(Node& parent, const std::vector<SandboxSheet::Row>& records, Vec2 position, float height);
void AddLeaderboardList(Node& parent, const std::vector<SandboxSheet::Row>& records, Vec2 position);

} // namespace vessimor
