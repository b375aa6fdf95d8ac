/*
 * Switches the rainbow between an idle and a charged look, and chooses its ability by the partner
 * it is combined with. Init makes it idle; a burst or an accepted partner charges it before the
 * ability starts. The partner stays in m_Conbinetype, from which MissionApply reports the pair.
 */
#include "pieces/specials/rainbow_item.h"

#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/widgets/rotate.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// Degrees a second.
constexpr float kIdleSpin = -40;
// Two turns a second, against one in nine seconds when idle. The lightning has the opposite sign
// and so turns against the piece.
constexpr float kChargedSpin = -720;
constexpr float kLightningSpin = 300;
constexpr float kLayerGap = 0.01F;

} // namespace

bool RainbowItem::IsPartner(ItemType type) {
    const ItemKind* kind = FindItemKind(type);
    // A type without an ItemKind can still be a partner if it is special; a colourless piece that
    // is not special is refused.
    return IsSpecial(type) || (kind != nullptr && kind->HasColor());
}

void RainbowItem::BuildLook() {
    m_Spin = Picture().GetNode().Add<Rotate>();
    // A positive depth puts the glow behind the piece, a negative one puts the lightning in front.
    m_Glow = AddSprite(Body(), "Glow", "board/rainbow_glow", {0, 0}, kLayerGap).GetNode();
    m_Lightning = AddSprite(Body(), "Lightning", "board/rainbow_charge", {0, 0}, -kLayerGap).GetNode();
    m_Lightning->Add<Rotate>(kLightningSpin);
}

void RainbowItem::Init(Board& board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    SetCharged(false);
}

void RainbowItem::SetCharged(bool charged) {
    m_Spin->Speed = charged ? kChargedSpin : kIdleSpin;
    m_Glow->SetActive(!charged);
    m_Lightning->SetActive(charged);
}

void RainbowItem::Brust(Action Complete, ItemType /*type*/) {
    SetCharged(true);
    AbilityManager::Instance().Ability_Rainbow(*m_Board, std::move(Complete));
}

void RainbowItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    // A refused partner still has to complete, or the caller would wait for ever. The look stays
    // idle.
    if (!IsPartner(combinetype)) {
        Complete();
        return;
    }
    SetCharged(true);
    Effects().ItemChangeEffect(Position());
    AbilityManager& abilities = AbilityManager::Instance();
    // Must be tested before IsSpecial, since a rainbow is special too.
    if (combinetype == ItemType::Rainbow) {
        abilities.Ability_RainbowRainbow(std::move(Complete));
    } else if (IsSpecial(combinetype)) {
        // This ability takes no Complete, so it is called right after; the other two receive it.
        abilities.Ability_RainbowChange(*m_Board);
        Complete();
    } else {
        abilities.Ability_RainbowNormal(*m_Board, std::move(Complete));
    }
}

void RainbowItem::MissionApply() {
    // Counts for every burst, with the pair on top: a partner Line_Y reports Rainbow and
    // Rainbow_Line, a plain coloured piece only Rainbow.
    ReportGoal(MissionType::OrderS, MissionKind::Rainbow);
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y: ReportGoal(MissionType::OrderS, MissionKind::Rainbow_Line); break;
    case ItemType::Line_C: ReportGoal(MissionType::OrderS, MissionKind::Rainbow_Cross); break;
    case ItemType::Bomb: ReportGoal(MissionType::OrderS, MissionKind::Rainbow_Bomb); break;
    case ItemType::Rainbow: ReportGoal(MissionType::OrderS, MissionKind::Rainbow_Rainbow); break;
    default: break;
    }
}

} // namespace vessimor
