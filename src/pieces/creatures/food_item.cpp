/*
 * Plays the taking of food and the opening of the exit. CheckFood goes through the exits and,
 * where settled food stands on one, starts the exit's animation and has the cell take its piece.
 * FoodItem::Take pops the bubble, sinks the food and calls Complete when that motion is over.
 */
#include "pieces/creatures/food_item.h"

#include "engine/board/board.h"
#include "engine/match_services.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float kFoodScale = 0.8F;
constexpr float kPoppedScale = 1.5F;
constexpr float kSinkDepth = 0.3F;
constexpr float kMotionSeconds = 0.3F;
constexpr float kTakeSeconds = 0.7F;

constexpr float kLidHeight = 0.1F;
constexpr float kLidRise = 0.6F;
constexpr Vec2 kCrouch{1.2F, 0.5F};
constexpr float kCrouchSeconds = 0.1F;

Routine Co_Sink(Action Complete) {
    co_await Seconds(kTakeSeconds);
    PlaySound("object_down");
    Complete();
}

} // namespace

void FoodItem::BuildLook() {
    BUbbleSprite = AddSprite(Body(), "Bubble", "board/food_bubble").GetNode();
}

void FoodItem::Init(Board& board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    Picture().GetNode().SetScale(kFoodScale);
    // Take ends with the bubble enlarged and transparent, so both are put back here.
    BUbbleSprite->SetScale(1);
    BUbbleSprite->SetAlpha(1);
}

void FoodItem::Take(Action Complete) {
    PlaySound("object_down1");
    Node& food = Picture().GetNode();
    // The pop takes 0.3 s, the pause 0.7 - 2 * 0.3 = 0.1 s and the sinking 0.3 s, which makes the
    // 0.7 s that Co_Sink waits before Complete.
    Sequence(*this)
        .Append(TweenAlpha(*BUbbleSprite, 0, kMotionSeconds))
        .Join(TweenScale(*BUbbleSprite, kPoppedScale, kMotionSeconds))
        .Wait(kTakeSeconds - 2 * kMotionSeconds)
        .Append(TweenLocalMove(food, m_Board->GetDropVector() * -kSinkDepth, kMotionSeconds))
        .Join(TweenScale(food, 0, kMotionSeconds))
        .Play();
    m_Board->StartRoutine(Co_Sink(std::move(Complete)));
}

void FoodArvPanel::CheckFood() {
    for (const Ref<Panel>& exit : *Board::m_ListFoodArvPanel) {
        Board& cell = *exit->m_Board;
        if (cell.m_Item && IsFood(cell.m_Item->m_ItemType) && cell.IsItemSettled()) {
            exit.As<FoodArvPanel>()->ArvAnim();
            cell.Take();
        }
    }
}

void FoodArvPanel::BuildLook() {
    SpriteRenderer& beam = AddSprite(GetNode(), "Beam", "board/food_exit_beam", {0, kLidHeight / 2});
    // With the pivot on its edge the beam grows one way only as its Y scale goes from 0 to 1.
    beam.SetPivot({0.5F, 0});
    DownPivot = beam.GetNode();
    UpPivot = AddSprite(GetNode(), "Lid", "board/food_exit_lid").GetNode();
}

void FoodArvPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Close();
}

void FoodArvPanel::Close() {
    // Tweens still running would overwrite the rest pose, so they are stopped first. ArvAnim
    // relies on this when the exit opens again before it has shut.
    KillTweensUnder(GetNode());
    Picture().GetNode().SetScale(1);
    UpPivot->SetLocalXY({0, kLidHeight});
    DownPivot->SetScale({1, 0});
}

void FoodArvPanel::ArvAnim() {
    Close();
    // The lid and the beam start at 0.1 s and need 0.3 s each way, so the exit is shut again at
    // 0.7 s, the time that the food takes.
    Sequence(*this)
        .Append(TweenScale(Picture().GetNode(), kCrouch, kCrouchSeconds).Yoyo(2))
        .Insert(kCrouchSeconds, TweenLocalMoveY(*UpPivot, kLidHeight + kLidRise, kMotionSeconds).Yoyo(2))
        .Insert(kCrouchSeconds, TweenScaleY(*DownPivot, 1, kMotionSeconds).Yoyo(2))
        .Play();
}

} // namespace vessimor
