#include "engine/items/normal_item.h"

#include "engine/board/board.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {

void NormalItem::Brust(Action Complete, ItemType /*type*/) {
    if (m_BrustEffect) {
        Effects().PieceEffect(m_Board->GetBoardPos(), m_Color);
    }
    if (m_BrustSound) {
        PlaySound("combo1");
    }
    Complete();
}

void NormalItem::MissionApply() {
    // The goal for a colour has the colour's number.
    if (IsRealColor(m_Color)) {
        ReportGoal(MissionType::OrderN, static_cast<MissionKind>(m_Color));
    }
}

} // namespace vessimor
