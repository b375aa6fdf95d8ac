/*
 * Hands a ghost's burst to the AbilityManager and animates the ghost. Brust and CombineBrust lead
 * to the same Ability_Ghost call, whose last argument tells a combined burst from a plain one.
 */
#include "pieces/creatures/ghost_item.h"

#include "pieces/abilities/ability_manager.h"
#include "pieces/piece_motion.h"
#include "pieces/specials/rainbow_item.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kLift = 2.5F;
constexpr float kLoomScale = 2;
constexpr float kLoomSeconds = 0.25F;
constexpr float kSwayDegrees = 12;
constexpr float kSwaySeconds = 0.13F;
constexpr int kSways = 8;

} // namespace

void GhostItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_Ghost(*m_Board, std::move(Complete), false);
}

bool GhostItem::CheckCombine(ItemType combinetype) const {
    return RainbowItem::IsPartner(combinetype);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    if (CheckCombine(combinetype)) {
        AbilityManager::Instance().Ability_Ghost(*m_Board, std::move(Complete), true);
    } else {
        // A piece that is no partner sets nothing off, but the caller still gets its Complete.
        Complete();
    }
}

void GhostItem::Animation_atk() {
    SetFace("attack");
    Lift(GetNode(), kLift);
    // The 8 swings are an even number, so they end at -12 degrees, where they began. In all it
    // takes 0.25 + 8 * 0.13 + 0.13 = 1.42 s, and the scale stays at 2 afterwards.
    Sequence(*this)
        .Append(TweenScale(GetNode(), kLoomScale, kLoomSeconds))
        .Join(TweenRotate(GetNode(), -kSwayDegrees, kLoomSeconds))
        .Append(TweenRotate(GetNode(), kSwayDegrees, kSwaySeconds).SetEase(Ease::InOutSine).Yoyo(kSways))
        .Append(TweenRotate(GetNode(), 0, kSwaySeconds))
        .Play();
}

void GhostItem::Vanish(float seconds) {
    TweenAlpha(GetNode(), 0, seconds).Play();
    TweenScale(GetNode(), 0, seconds).Play();
}

} // namespace vessimor
