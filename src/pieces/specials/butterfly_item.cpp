/*
 * Builds a butterfly from a body and two wings, keeps the wings beating and passes its bursts to
 * the AbilityManager. Init starts a slow beat through Flap, and Animation_Fly replaces it with a
 * fast one. Brust reports completion as soon as the flight has been started, without waiting for
 * it to end.
 */
#include "pieces/specials/butterfly_item.h"

#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// How far the wings fold, and how long that takes.
constexpr float kIdleFold = 0.8F;
constexpr float kIdleFoldSeconds = 0.7F;
constexpr float kFlyingFold = 0.3F;
constexpr float kFlyingFoldSeconds = 0.08F;
constexpr float kWingSetBack = 0.005F;

} // namespace

void ButterFlyItem::BuildLook() {
    for (Ref<SpriteRenderer>& wing : m_Wings) {
        wing = AddSprite(Picture().GetNode(), "Wing", "", {0, 0}, kWingSetBack);
        // The pivot lies on the wing's inner edge, so that scaling its width folds it towards the
        // body.
        wing->SetPivot({0, 0.5F});
    }
    // Half a turn about the upright axis makes the same picture serve as the opposite wing.
    m_Wings[1]->GetNode().SetAngles({0, 180, 0});
    SetSprite(0);
}

void ButterFlyItem::Init(Board& board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    Flap(kIdleFold, kIdleFoldSeconds);
}

void ButterFlyItem::SetSprite(int index) {
    // The index runs one behind ColorType: index 0 gives the name of ColorType 1.
    const std::string color(ColorName(static_cast<ColorType>(index + 1)));
    Picture().SetSprite("board/butterfly_body_" + color);
    for (const Ref<SpriteRenderer>& wing : m_Wings) {
        wing->SetSprite("board/butterfly_wing_" + color);
    }
}

void ButterFlyItem::Animation_Fly() {
    Flap(kFlyingFold, kFlyingFoldSeconds);
}

void ButterFlyItem::Flap(float folded, float seconds) {
    if (!ShowsDecoration()) {
        return;
    }
    for (const Ref<SpriteRenderer>& wing : m_Wings) {
        KillTweens(wing->GetNode());
        // The tween just stopped may have left the wing half folded, and the new beat would then
        // never open it fully.
        wing->GetNode().SetScale(1);
        TweenScaleX(wing->GetNode(), folded, seconds).SetEase(Ease::InOutSine).Yoyo(kEndless).Play();
    }
}

void ButterFlyItem::Brust(Action Complete, ItemType /*type*/) {
    AbilityManager::Instance().Ability_Butterfly(*m_Board, m_Color, ItemType::None);
    Complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action Complete) {
    // Another partner starts no ability here, but the base class gets the call either way.
    if (CheckCombine(combinetype)) {
        AbilityManager::Instance().Ability_ButterflyButterfly();
    }
    Item::CombineBrust(combinetype, std::move(Complete));
}

} // namespace vessimor
