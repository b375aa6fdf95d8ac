/*
 * Spends the steps held in FootItem::BrustCount on the lizards, at most one step per lizard on
 * each entry. The step enters itself again until the count is used up or no lizard is left, then
 * hands over to Mission.
 */
#include "engine/match/match_manager.h"
#include "pieces/abilities/ability_manager.h"
#include "pieces/creatures/lizard_item.h"
#include "pieces/piece_motion.h"
#include "pieces/routes/lizard_road.h"
#include "pieces/steps/item_steps.h"

namespace vessimor {
namespace {

bool IsLizardGoingHome() {
    return std::ranges::any_of(*Board::m_ListLizardArvPanel,
                               [](const Ref<Panel>& exit) { return exit->m_Board->m_ItemBrusting; });
}

// The road cells whose lizard has a next cell to try for.
std::vector<Ref<LizardLoadPanel>> RoadsWithWalkers() {
    std::vector<Ref<LizardLoadPanel>> roads;
    for (const Ref<Panel>& panel : *Board::m_ListLizardLoadPanel) {
        auto& road = static_cast<LizardLoadPanel&>(*panel);
        if (road.m_Board->Holds(ItemType::Lizard) && !road.m_Board->m_ItemBrusting && road.NextRoad() != nullptr) {
            roads.emplace_back(road);
        }
    }
    return roads;
}

} // namespace

void LizardStep::Step_Init() {
    FootItem::BrustCount = 0;
}

void LizardStep::Step_Play() {
    // A reference, so that spending a step lowers the shared count that Step_Process reads
    // afterwards.
    int& steps = *FootItem::BrustCount;
    const auto roads = RoadsWithWalkers();
    // Steps that no lizard can take would keep the turn going for ever.
    if (roads.empty() && !IsLizardGoingHome()) {
        // While a lizard is still bursting at an exit the steps are kept, even if no other can
        // walk.
        steps = 0;
    }
    if (steps <= 0) {
        MatchManager::Instance().SetStep(StepType::Mission);
        return;
    }
    for (const Ref<LizardLoadPanel>& road : roads) {
        // With 2 steps and 3 walkers the third stays put. The list was made before any move, so
        // none walks twice.
        if (steps > 0) {
            --steps;
            RunRule(LizardLoadPanel::Move(road));
        }
    }
}

void LizardStep::Step_Process() {
    if (!AbilityManager::Instance().IsBusy()) {
        const bool goesOn = *FootItem::BrustCount > 0 && Item::CountOf(ItemType::Lizard) > 0;
        MatchManager::Instance().SetStep(goesOn ? StepType::Lizard : StepType::Mission);
    }
}

} // namespace vessimor
