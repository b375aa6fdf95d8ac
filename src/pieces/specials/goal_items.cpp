/*
 * Shows the effect and plays the sound of a collected piece, then completes at once without
 * waiting for either to end.
 */
#include "pieces/specials/goal_items.h"

#include "engine/board/board.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {

void DonutItem::Brust(Action Complete, ItemType /*type*/) {
    constexpr float kVolume = 0.5F;
    Effects().DonutEffect(m_Board->GetBoardPos());
    PlaySound("holycup_destroy", kVolume);
    Complete();
}

void SpiralItem::Brust(Action Complete, ItemType /*type*/) {
    Effects().SpiralEffect(m_Board->GetBoardPos());
    PlaySound("spiral_destroy");
    Complete();
}

} // namespace vessimor
