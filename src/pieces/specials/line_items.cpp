/*
 * Starts the sweep that suits the piece's type or its pair, and reports both to the goals.
 */
#include "pieces/specials/line_items.h"

#include "pieces/abilities/ability_manager.h"

namespace vessimor {

void LineItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_LinePiece(*m_Board, m_Color, m_ItemType);
    Complete();
}

bool LineItem::CheckCombine(ItemType combinetype) const {
    // Not the same both ways round: a cross accepts a straight line, but a straight line refuses a
    // cross. In such a pair the cross has to be the one that combines.
    return combinetype == ItemType::Butterfly || IsStraightLine(combinetype) || combinetype == m_ItemType;
}

void LineItem::CombineBrust(ItemType combinetype, Action Complete) {
    AbilityManager& abilities = AbilityManager::Instance();
    if (combinetype == ItemType::Butterfly) {
        abilities.Ability_CarryingButterfly(m_ItemType);
    } else if (CheckCombine(combinetype) && m_ItemType == ItemType::Line_C) {
        // Serves a cross with a straight line as well as two crosses.
        abilities.Ability_CrossLine();
    } else if (CheckCombine(combinetype)) {
        abilities.Ability_LineLine();
    }
    Item::CombineBrust(combinetype, std::move(Complete));
}

void LineItem::MissionApply() {
    const bool isCross = m_ItemType == ItemType::Line_C;
    ReportGoal(MissionType::OrderS, isCross ? MissionKind::Cross : MissionKind::Line);
    if (IsStraightLine(m_Conbinetype)) {
        ReportGoal(MissionType::OrderS, isCross ? MissionKind::Cross_Line : MissionKind::Line_Line);
    } else if (m_Conbinetype == ItemType::Line_C) {
        // Needs no test of isCross, since CheckCombine accepts a cross as partner only for another
        // cross.
        ReportGoal(MissionType::OrderS, MissionKind::Cross_Cross);
    }
}

} // namespace vessimor
