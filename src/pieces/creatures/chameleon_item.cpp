/*
 * Recolours a piece at the moment it is turned edge-on, and plays the chameleon's burst effect.
 * The ability runs on fixed waits, so the colour changes and the piece settles at the same times
 * whether or not decoration is shown.
 */
#include "pieces/creatures/chameleon_item.h"

#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kChangeSeconds = 0.5F;
constexpr float kRecoverSeconds = 0.2F;
constexpr Vec2 kPuffedUp{1.2F, 1.2F};
constexpr Vec2 kEdgeOn{0, 1.2F};

} // namespace

// It puffs itself up and turns round, to show another colour on its other side.
Routine ChameleonItem::ChameleonAbility(Ref<Board> cell) {
    const Ref<Item> chameleon = cell->m_Item;
    if (ShowsDecoration()) {
        Node& node = chameleon->GetNode();
        // The first two tweens take 0.3 s and 0.2 s, so the width reaches zero at 0.5 s, just when
        // the new colour is set.
        Sequence(node)
            .Append(TweenScale(node, kPuffedUp, kChangeSeconds - kRecoverSeconds).SetEase(Ease::OutBack))
            .Append(TweenScale(node, kEdgeOn, kRecoverSeconds).SetEase(Ease::InQuad))
            .Append(TweenScale(node, 1, kRecoverSeconds))
            .Play();
    }
    co_await Seconds(kChangeSeconds);
    chameleon->SetColorRandomOther();
    co_await Seconds(kRecoverSeconds);
    SettlePiece(*cell);
}

void ChameleonItem::Brust(Action Complete, ItemType /*type*/) {
    if (m_BrustEffect) {
        Effects().ChameleonEffect(Position());
    }
    Complete();
}

} // namespace vessimor
