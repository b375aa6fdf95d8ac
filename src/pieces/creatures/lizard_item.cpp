/*
 * Turns, walks and takes the lizard, and lets a burst footprint add a step to the shared
 * BrustCount. Footprints find the lizard through Lizard(), which searches the cells from the back.
 * Walking and cheering are shown through SetFace, so the face in force is also the one that the
 * idle loop sees.
 */
#include "pieces/creatures/lizard_item.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "pieces/routes/lizard_road.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr int kWalkFrames = 4;
constexpr float kLeapHeight = 1;
constexpr float kLeapScale = 1.5F;
constexpr float kLeapSeconds = 0.5F; // each way
constexpr float kTakeSeconds = 0.85F;

Routine Co_Land(Action Complete) {
    co_await Seconds(kTakeSeconds);
    PlaySound("object_down");
    Complete();
}

} // namespace

Item* LizardItem::Lizard() {
    const Cells& cells = MatchManager::Instance().m_ListBoard;
    const auto cell = std::find_if(cells.rbegin(), cells.rend(),
                                   [](const Ref<Board>& each) { return each->Holds(ItemType::Lizard); });
    return cell == cells.rend() ? nullptr : (*cell)->m_Item.Get();
}

void LizardItem::Init(Board& board, ColorType color, int val, bool copy) {
    CreatureItem::Init(board, color, val, copy);
    // CreatureItem::Init has just turned the lizard to the right, so the road's direction must be
    // applied after it. Without a road in the cell it goes on facing right.
    if (const LizardLoadPanel* road = LizardLoadPanel::On(&board)) {
        TurnChar(road->Route().Dir_OutToSQR_DIR());
    }
}

void LizardItem::TurnChar(SQR_DIR dir) {
    if (dir == SQR_DIR::LEFT || dir == SQR_DIR::RIGHT) {
        FaceLeft(dir == SQR_DIR::LEFT);
    }
}

void LizardItem::Animation_Move(SQR_DIR dir, float seconds) {
    TurnChar(dir);
    StartRoutine(Co_Walk(seconds));
}

Routine LizardItem::Co_Walk(float seconds) {
    // It ends a little early, so that it cannot undo the face that comes next.
    for (int frame = 0; frame < kWalkFrames; ++frame) {
        SetFace(frame % 2 == 0 ? "walk_1" : "walk_2");
        // Each of the 4 frames lasts a fifth of the time: a walk of 0.5 s changes frame every 0.1
        // s and is at ease again after 0.4 s.
        co_await Seconds(seconds / (kWalkFrames + 1));
    }
    SetFace(kAtEase);
}

void LizardItem::Take(Action Complete) {
    SetFace("cheer");
    PlaySound("lizard2");
    Lift(GetNode(), kLeapHeight);
    TweenLocalMoveY(GetNode(), kLeapHeight, kLeapSeconds).Relative().SetEase(Ease::OutCubic).Yoyo(2).Play();
    TweenScale(GetNode(), kLeapScale, kLeapSeconds).SetEase(Ease::OutCubic).Yoyo(2).Play();
    // Complete comes after 0.85 s, shortly before the leap of 0.5 s up and 0.5 s down is over.
    m_Board->StartRoutine(Co_Land(std::move(Complete)));
}

void FootItem::Brust(Action Complete, ItemType /*type*/) {
    // Without a lizard no step is counted. With one the step counts even when the effect is
    // switched off.
    if (const Item* lizard = LizardItem::Lizard()) {
        ++*BrustCount;
        if (m_BrustEffect) {
            Effects().FootMoveEffect(m_Board->GetBoardPos(), lizard->Position(), m_Color);
        }
    }
    if (m_BrustSound) {
        PlaySound("foot");
    }
    Complete();
}

} // namespace vessimor
