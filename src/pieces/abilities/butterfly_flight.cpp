/*
 * Flies a butterfly from one cell to a target chosen by GetFlyTargetBoard, then hits the target
 * and sets off what the butterfly carried. The swap entries read colours from the pair, consume it
 * and launch one or three flights from its second cell. A target stays reserved from take-off
 * until just before its hit.
 */
#include "pieces/abilities/ability_manager.h"

#include "engine/match_services.h"
#include "pieces/abilities/butterfly_targets.h"
#include "pieces/specials/butterfly_item.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kTakeOffSeconds = 0.3F;
constexpr float kFlightSeconds = 0.75F;
constexpr float kTakeOffScale = 1.8F;
constexpr float kTakeOffRise = 0.5F;
constexpr float kFlightHeight = 6;
constexpr float kLandingHeight = 3;

void Fly(ButterFlyItem& butterfly, const Board& target) {
    Node& node = butterfly.GetNode();
    node.SetPosition(Nearer(node.Position(), kFlightHeight));
    butterfly.Animation_Fly();
    Sequence(butterfly)
        .Append(TweenScale(node, kTakeOffScale, kTakeOffSeconds))
        .Join(TweenMoveY(node, kTakeOffRise, kTakeOffSeconds).Relative())
        .Append(TweenMove(node, Nearer(target.GetBoardPos(), kLandingHeight), kFlightSeconds).SetEase(Ease::Linear))
        .Join(TweenScale(node, 1, kFlightSeconds).SetEase(Ease::InQuad))
        .Play();
}

} // namespace

void AbilityManager::Ability_Butterfly(Board& origin, ColorType color, ItemType carried) {
    // With no target, nothing is launched and no butterfly is created.
    if (Board* target = GetFlyTargetBoard(origin.IsJamBoard())) {
        Run(Co_Ability_Butterfly(origin, target, color, carried));
    }
}

Routine AbilityManager::Co_Ability_Butterfly(Ref<Board> origin, Ref<Board> target, ColorType color, ItemType carried) {
    // Read at take-off, so that changes to the origin during the flight make no difference.
    const bool jam = origin->IsJamBoard();
    const Ref<Item> butterfly = origin->CreateItem(ItemType::Butterfly, color);
    Fly(*butterfly.As<ButterFlyItem>(), *target);
    PlaySound("butterfly_ready1");
    PlaySound("butterfly_ready");
    // Keeps GetFlyTargetBoard from offering this cell to another butterfly while this one is in
    // the air.
    target->Reserve();
    // Matches the length of the sequence in Fly: 0.3 + 0.75 = 1.05 seconds, since the joined
    // tweens run alongside the others.
    co_await Seconds(kTakeOffSeconds + kFlightSeconds);

    Effects().GasEffect2(target->GetBoardPos());
    if (jam) {
        target->JamPanelCreate();
    }
    // The reservation is lifted before the hit that it was kept for. With a bomb this runs only
    // after the 0.6 second wind-up, in which the butterfly is the piece that swells, so it cannot
    // be destroyed sooner.
    const auto strike = [target, butterfly] {
        target->Release();
        target->Brust({.comboscore = true});
        butterfly->Destroy();
    };
    if (carried == ItemType::Bomb) {
        Ability_Bomb(*target, *butterfly, strike);
    } else {
        strike();
        // Carrying None adds nothing, as Ability_LinePiece ignores types that are not lines.
        Ability_LinePiece(*target, color, carried);
    }
}

void AbilityManager::Ability_ButterflyButterfly() {
    const Pair pair = Pair::Swapped();
    // Three butterflies come from two: a red and a blue one give red, red and blue. The colours
    // are copied before Consume takes the pieces.
    const std::array colors = {pair.a->m_Item->m_Color, pair.a->m_Item->m_Color, pair.b->m_Item->m_Color};
    pair.Consume();
    for (const ColorType color : colors) {
        Ability_Butterfly(*pair.b, color, ItemType::None);
    }
}

void AbilityManager::Ability_CarryingButterfly(ItemType carried) {
    const Pair pair = Pair::Swapped();
    // The butterfly may be on either cell of the pair, and its colour is the one that counts, not
    // that of the carried piece.
    const ColorType color = (pair.a->Holds(ItemType::Butterfly) ? pair.a : pair.b)->m_Item->m_Color;
    pair.Consume();
    Ability_Butterfly(*pair.b, color, carried);
}

} // namespace vessimor
