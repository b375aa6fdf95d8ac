/*
 * Builds the match's node tree, with the field as an inactive child that holds the effects and the
 * managers as components of the match node, MatchManager last, so that the others already exist
 * when it is handed the field.
 */
#include "engine/build_match.h"

#include "engine/goals/mission_manager.h"
#include "engine/items/item_manager.h"
#include "engine/match/match_manager.h"
#include "engine/panels/panel_manager.h"
#include "pieces/abilities/ability_manager.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {

MatchManager& BuildMatch(Node& parent, const MatchHost& host) {
    Node& match = parent.AddChild("Match");
    match.SetLayer(Layer::World);
    Node& field = match.AddInactiveChild("GameField");
    EffectManager::Build(field);
    match.Add<ItemManager>();
    match.Add<PanelManager>();
    match.Add<MissionManager>();
    match.Add<AbilityManager>();
    return match.Add<MatchManager>(host, field);
}

} // namespace vessimor
