/*
 * Grows one ice cream block onto a neighbouring cell when enough moves have passed without a hit.
 * Blocks on the board drive one counter and creators the other, and whichever reaches its stage
 * interval first sets off the growth. IceCreamPanel::m_IceCreamBrust reports a hit, which clears
 * both counters and skips that move.
 */
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/obstacles/layered_panels.h"
#include "pieces/steps/item_steps.h"

namespace vessimor {
namespace {

struct Growth {
    Board* cell;
    int layers;
};

// Accepts null, so the result of Neighbour can be passed straight in.
bool isCopyPossible(const Board* cell) {
    return cell != nullptr && cell->Holds(ItemType::Normal) && cell->IsNowItemBrust() && cell->IsPanelDestory() &&
           cell->GetSpecialPanel(PanelType::ConveyerBelt) == nullptr;
}

// The layers of the ice cream that this cell would spread; 0 if it spreads none.
int LayersSpreadBy(const Board& cell) {
    if (cell.IsPanelCage()) {
        return 0;
    }
    // The block is asked before the creator, so on a cell with both its Defence decides: a block
    // of 3 layers spreads 3, a bare creator 1.
    if (const Panel* block = cell.GetPanel(PanelType::IceCream_Block)) {
        return block->Defence;
    }
    return cell.isExitPanel(PanelType::IceCream_Creator) ? 1 : 0;
}

// A cell beside two spreaders is twice as likely to be taken.
void Spread() {
    std::vector<Growth> candidates;
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        const int layers = LayersSpreadBy(*cell);
        for (const SQR_DIR dir : kSides) {
            if (layers > 0 && isCopyPossible(cell->Neighbour(dir))) {
                // Each entry keeps its own spreader's layers, so a cell between a 1-layer and a
                // 3-layer block may get either.
                candidates.push_back({cell->Neighbour(dir), layers});
            }
        }
    }
    if (candidates.empty()) {
        return;
    }
    const Growth growth = PickOne(candidates);
    growth.cell->ItemDestroy();
    growth.cell->GenPanel({PanelType::IceCream_Block, growth.layers})->Create();
    // The goal grows by exactly the layers that the new block adds.
    MissionManager::Instance().MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, growth.layers);
}

} // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Act() {
    const bool hasBlock = Panel::CountOf(PanelType::IceCream_Block) > 0;
    const bool hasSource = Panel::CountOf(PanelType::IceCream_Creator) > 0;
    if (!hasBlock && !hasSource) {
        return;
    }
    if (*IceCreamPanel::m_IceCreamBrust) {
        Step_Init();
        return;
    }
    // A counter stands still while its kind is absent. Since Step_Init clears both, growth set off
    // by one also makes the other start over.
    IceCream_Interval += hasBlock ? 1 : 0;
    IceCreamCreator_Interval += hasSource ? 1 : 0;
    const Stage& stage = MatchManager::Instance().m_CSD;
    if (IceCream_Interval >= stage.IceCream_Interval || IceCreamCreator_Interval >= stage.IceCreamCreator_Interval) {
        Step_Init();
        Spread();
    }
}

} // namespace vessimor
