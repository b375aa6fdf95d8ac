/*
 * Moves a piece along one leg of its fall, step by step, and settles the speed at which the next
 * leg starts. Co_ItemDrop() asks Accelerate() for the speed of every step; EndLeg() then puts the
 * piece on its target and resets or keeps the motion. This state outlives the leg, so CreateDrop,
 * once set, holds until one of the two Init methods clears it.
 */
#include "engine/items/item_drop.h"

#include "engine/board/board.h"
#include "engine/match_services.h"

#include <cmath>

namespace vessimor {
namespace {

constexpr float kTopSpeed = 20;
constexpr float kNewPieceJerk = 0.03F;
constexpr float kOldPieceGain = 0.08F;
constexpr float kSidewaysSpeed = 2.4F;
constexpr float kCloseEnoughToVanish = 0.2F;
constexpr float kLandingVolume = 0.35F;

// A piece leans into a diagonal slide.
float TiltFor(Vec2 way) {
    constexpr float kTilt = 45;
    constexpr float kTolerance = 8;
    // Folding by 180 degrees gives both ways along one line the same tilt: -45 becomes 225 and
    // then 45, and 135 becomes 405 and then 45.
    const float angle = std::fmod(DegreesOf(way) + 270, 180.0F);
    if (std::abs(angle - kTilt) < kTolerance) {
        return kTilt;
    }
    return std::abs(angle - (180 - kTilt)) < kTolerance ? -kTilt : 0;
}

} // namespace

void ItemDrop::Init() {
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
    C_Speed = C_StartSpeed;
    E_Speed = E_StartSpeed;
}

void ItemDrop::Init_Side() {
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = false;
}

float ItemDrop::Accelerate() {
    if (CreateDrop) {
        // The gain itself grows with every step, so the speed climbs from 8.8 to 8.83 and then
        // 8.89.
        Accel += kNewPieceJerk;
        C_Speed = std::min(C_Speed + Accel, kTopSpeed);
        return C_Speed;
    }
    if (FirstBoardDrop) {
        Accel += kOldPieceGain;
    }
    E_Speed = std::min(E_Speed + (FirstBoardDrop ? Accel : kOldPieceGain), kTopSpeed);
    return E_Speed;
}

Routine ItemDrop::Co_ItemDrop(Ref<Item> item, Fall fall) {
    const Vec2 way = Vec2(fall.to - item->GetNode().LocalPosition());
    CreateDrop = CreateDrop || fall.created;
    if (fall.sideways) {
        item->SideAnim(TiltFor(way));
        E_Speed = static_cast<float>(consecutively) + kSidewaysSpeed;
    }

    // Counting down the distance, a fall ends whichever way it leads.
    const Vec2 direction = Vec2(Normalized({way, 0}));
    const float endsWithin = fall.cell ? 0 : kCloseEnoughToVanish;
    // The distance is reduced before the test, so a step that would overshoot does not move the
    // piece; EndLeg() sets the exact end.
    for (float left = Length(way); (left -= Accelerate() * kStepSeconds) > endsWithin;) {
        item->GetNode().SetLocalXY(Vec2(fall.to) - direction * left);
        if (!fall.sideways) {
            item->MaskHoles();
        }
        co_await NextStep();
    }
    EndLeg(*item, fall);
    item->MaskHoles();
    if (fall.onComplete) {
        fall.onComplete();
    }
}

void ItemDrop::EndLeg(Item& item, const Fall& fall) {
    // A rainbow may have risen towards the viewer on its way.
    const bool hasRisen = item.m_ItemType == ItemType::Rainbow && item.GetNode().LocalPosition().z < fall.to.z;
    const float z = hasRisen ? item.GetNode().LocalPosition().z : fall.to.z;
    item.GetNode().SetLocalPosition({Vec2(fall.to), z});
    if (fall.sideways) {
        item.SideAnim(0);
    }

    if (!fall.cell) {
        Init();
    } else if (fall.cell->CheckLastDrop()) {
        PlaySound("drop", kLandingVolume);
        item.DropEndAnim(fall.feed);
        Init();
    } else if (fall.sideways) {
        Init_Side();
    } else {
        FirstBoardDrop = false;
        // When one of these cells holds a piece, a created piece goes on as one of the board, from
        // the start speeds.
        if (CreateDrop && std::ranges::any_of(fall.cell->GravityReference(), &Board::IsItemExist)) {
            Init();
        }
    }
}

} // namespace vessimor
