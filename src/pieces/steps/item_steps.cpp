/*
 * Runs the chain of obstacle steps: Act starts a step's rules through RunRule, and Step_Process
 * goes on to m_Next once AbilityManager is no longer busy. The steps here differ only in which
 * cells they pick and which rule they start, apart from TimeBombStep, which can skip the chain.
 */
#include "pieces/steps/item_steps.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "pieces/abilities/ability_manager.h"
#include "pieces/creatures/chameleon_item.h"
#include "pieces/obstacles/color_panels.h"
#include "pieces/piece_motion.h"
#include "pieces/routes/conveyer_belt_panel.h"

namespace vessimor {

void ItemStep::Step_Play() {
    Act();
    // Asked straight away, so a step whose Act started nothing hands over at once.
    Step_Process();
}

void ItemStep::Step_Process() {
    if (!AbilityManager::Instance().IsBusy()) {
        MatchManager::Instance().SetStep(m_Next);
    }
}

void TimeBombStep::Step_Play() {
    if (*isItemStep) {
        ItemStep::Step_Play();
    } else {
        // Passes over everything from the ice cream to the bear spawn; the lizards still get their
        // turn.
        MatchManager::Instance().SetStep(StepType::Lizard);
    }
}

// The mark stays even if the bomb bursts later in the move.
void TimeBombStep::Act() {
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        if (cell->Holds(ItemType::TimeBomb) && cell->m_Item->m_Value <= 0) {
            MissionManager::Instance().IsTimeBombOver = true;
            MissionManager::Instance().TimeBombOver = cell->m_Item;
            // One spent bomb is enough, and the first in board order is the one recorded.
            return;
        }
    }
}

void ConveyerBeltStep::Act() {
    RunRule(ConveyerBeltPanel::ConveyerBeltMove());
}

void ChameleonStep::Act() {
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        if (cell->Holds(ItemType::Chameleon)) {
            RunRule(ChameleonItem::ChameleonAbility(cell));
        }
    }
}

void MagicColorStep::Act() {
    for (const Ref<Board>& cell : *Board::m_ListMagicColorBoard) {
        if (cell->m_Item && cell->m_Item->m_Color != ColorType::None) {
            RunRule(MagicColorPanel::MagicColorAbility(cell));
        }
    }
}

} // namespace vessimor
