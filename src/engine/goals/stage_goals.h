// The goals whose size follows from how a stage's board is laid out.
#pragma once

#include "core/stage.h"

#include <map>

namespace vessimor {

// The HUD has no more slots.
inline constexpr std::size_t kMostGoals = 4;

// Whether the stage has switched that family of goals on. Some families need no switch.
bool HasGoalFamily(const Stage& stage, MissionType type);

// Recounts such goals in place, and adds one for the steles if the stage has steles and no goal for them.
void RecountGoals(Stage& stage);

int CheckItemCnt(const Stage& stage, ItemType type);
// The layers of that type, each as often as it takes hits, or just once.
int CheckPanelCnt(const Stage& stage, PanelType type);
int CheckPanelCnt_NotDef(const Stage& stage, PanelType type);
// The layers of ice cream still to be eaten away; one of no defence counts for nothing.
int CheckIceCreamCnt(const Stage& stage);
// The same for every type that the stage has. A stele counts once, however many cells it covers.
std::map<ItemType, int> GetAllItemTypeCnt(const Stage& stage);
std::map<PanelType, int> GetAllPanelTypeCnt(const Stage& stage);
// The cells that jam has yet to cover.
int CheckNotJamBoard(const Stage& stage);

// The piece or the layer that a goal is about; None, or nothing, for the other goals.
ItemType MissionToItemType(MissionKind kind);
std::optional<PanelType> MissionToType(MissionKind kind);

} // namespace vessimor
