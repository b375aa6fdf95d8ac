/*
 * Carries out the bear's jump, its arrival and its burst. Jump and spawn change the board first,
 * then animate, wait for the motion to end and settle the cells concerned.
 */
#include "pieces/creatures/jelly_bear_item.h"

#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kJumpSeconds = 0.5F;
constexpr float kJumpHeight = 0.5F;
constexpr float kJumpLift = 0.3F;
constexpr float kJumpVolume = 0.3F;
constexpr float kSpawnSeconds = 0.5F;

} // namespace

Routine JellyBearItem::JellyBearJump(Ref<Board> board, Ref<Board> top) {
    PlaySound("bear_jump", kJumpVolume);
    ExchangePieces(*board, *top);
    const Vec3 from = SeatOf(*board);
    const Vec3 to = SeatOf(*top);
    // After the exchange the first cell holds the displaced piece and the top one the bear. Both
    // must have held a piece, since both are used unchecked.
    TweenLocalMove(board->m_Item->GetNode(), from, kJumpSeconds).SetEase(Ease::Linear).Play();

    const Ref<Node> bear = top->m_Item->GetNode();
    Lift(*bear, kJumpLift);
    // X runs evenly while Y passes a peak half a unit above the higher seat. From y 1 to y 2 the
    // bear is at 2.5 after 0.25 s and comes down at 0.5 s.
    Sequence(*bear)
        .Append(TweenLocalMoveY(*bear, std::max(from.y, to.y) + kJumpHeight, kJumpSeconds / 2).SetEase(Ease::OutCubic))
        .Append(TweenLocalMoveY(*bear, to.y, kJumpSeconds / 2).SetEase(Ease::InCubic))
        .Insert(0, TweenLocalMoveX(*bear, to.x, kJumpSeconds).SetEase(Ease::Linear))
        .Play();
    co_await Seconds(kJumpSeconds);
    SettlePiece(*board);
    SettlePiece(*top);
}

Routine JellyBearItem::JellyBearSpawn(Ref<Board> board) {
    const Ref<Node> bear = board->GenItem(ItemType::JellyBear, ColorType::Rnd)->GetNode();
    PlaySound("bear_Spawn");
    bear->SetScale(0);
    TweenScale(*bear, 1, kSpawnSeconds).SetEase(Ease::OutBack).Play();
    co_await Seconds(kSpawnSeconds);
    SettlePiece(*board);
}

void JellyBearItem::Brust(Action Complete, ItemType /*type*/) {
    Effects().JellybearEffect(m_Board->GetBoardPos(), m_Color);
    PlaySound("bear_Spawn");
    Complete();
}

} // namespace vessimor
