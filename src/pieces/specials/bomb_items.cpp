/*
 * Passes the bursts of the bomb and the bonus pieces to the AbilityManager, and keeps a bomb's
 * partner in m_Conbinetype so that MissionApply can report the pair.
 */
#include "pieces/specials/bomb_items.h"

#include "pieces/abilities/ability_manager.h"

namespace vessimor {

void BombItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_Bomb(*m_Board, *this, std::move(Complete));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
    // A rainbow is refused here because RainbowItem runs that pair itself.
    return IsSpecial(combinetype) && combinetype != ItemType::Rainbow;
}

void BombItem::CombineBrust(ItemType combinetype, Action Complete) {
    AbilityManager& abilities = AbilityManager::Instance();
    m_Conbinetype = combinetype;
    switch (combinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y: abilities.Ability_BombLine(m_Color, std::move(Complete)); break;
    case ItemType::Line_C: abilities.Ability_BombCross(m_Color, std::move(Complete)); break;
    case ItemType::Bomb: abilities.Ability_BombBomb(std::move(Complete)); break;
    // This ability takes no Complete, so the case falls through to the call below; without it the
    // combination would never be reported as finished. The cases above hand Complete over instead.
    case ItemType::Butterfly: abilities.Ability_CarryingButterfly(ItemType::Bomb); [[fallthrough]];
    default: Complete(); break;
    }
}

void BombItem::MissionApply() {
    // The bomb itself counts in every case, and a pair counts on top: with Line_X both Bomb and
    // Bomb_Line are reported, with a butterfly only Bomb.
    ReportGoal(MissionType::OrderS, MissionKind::Bomb);
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y: ReportGoal(MissionType::OrderS, MissionKind::Bomb_Line); break;
    case ItemType::Line_C: ReportGoal(MissionType::OrderS, MissionKind::Bomb_Cross); break;
    case ItemType::Bomb: ReportGoal(MissionType::OrderS, MissionKind::Bomb_Bomb); break;
    default: break;
    }
}

void BonusBombItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_BonusBomb(*m_Board, std::move(Complete));
}

void BonusCrossItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_BonusCross(*m_Board);
    Complete();
}

} // namespace vessimor
