/*
 * Carries out the swap of two pieces. Switching accepts a pair only while the match waits for a
 * move, and Co_Switching then sends a pair that combines to Co_Combine and any other to
 * Co_Exchange. Both move the pictures with Co_Slide. A combination always costs a move, while an
 * exchange that makes no match slides back and costs none; a spent move leads into the Matching
 * step.
 */
#include "engine/match/match_manager.h"

#include "engine/board/match_search.h"
#include "engine/goals/mission_manager.h"
#include "engine/items/item_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

// How fast a slide gains speed.
constexpr float kPairGain = 1;
constexpr float kSwapGain = 2;
constexpr float kReturnGain = 10;

constexpr float kStartSpeed = 7; // cells a second
constexpr float kDraggedLift = 0.3F;
constexpr float kOtherLift = 0.2F;
constexpr float kDraggedSwell = 0.5F;
constexpr float kPairGap = 0.1F;

// Slides `dragged` from one cell to the other, and `other`, if there is one, the opposite way.
Routine Co_Slide(Ref<Item> dragged, Ref<Item> other, Ref<Board> from, Ref<Board> to, float gain, float swell) {
    const Vec3 start = from->GetNode().LocalPosition();
    const Vec3 end = to->GetNode().LocalPosition();
    float speed = kStartSpeed;
    // The share of the way is time * speed, and speed never falls below 7, so a slide is over
    // within about 1/7 second. The first pass has share 0 and draws the piece lifted at its start,
    // with a swell of 0.5 at scale 1.5; the last has share 1 and scale 1. One more step passes
    // after landing.
    for (float time = 0, share = 0; share < 1; time += kStepSeconds) {
        speed += gain * time;
        share = std::min(time * speed, 1.0F);
        dragged->GetNode().SetLocalPosition(share < 1 ? Lerp(Nearer(start, kDraggedLift), end, share) : end);
        dragged->GetNode().SetScale(1 + swell * (1 - share));
        if (other) {
            other->GetNode().SetLocalPosition(share < 1 ? Lerp(Nearer(end, kOtherLift), start, share) : start);
        }
        co_await NextStep();
    }
}

} // namespace

// The step type stays at Wait during a slide, so the check on m_Swap is what refuses a second swap
// until the first has ended.
bool MatchManager::IsWaitingForMove() const {
    return m_MatchState == MatchState::Playing && m_StepType == StepType::Wait && !m_Swap.IsRunning();
}

void MatchManager::Switching(Item& a, Item& b) {
    if (IsWaitingForMove() && a.m_Board->IsNowItemSwitch() && b.m_Board->IsNowItemSwitch()) {
        Item::Swap_A = a;
        Item::Swap_B = b;
        m_Swap = StartRoutine(Co_Switching(a, b));
    }
}

Routine MatchManager::Co_Switching(Ref<Item> a, Ref<Item> b) {
    m_Hint.Stop();
    PlaySound("blockchange");
    Effects().SwitchEffect(a->Position());
    Effects().SwitchEffect(b->Position());
    Effects().SwitchEffect1(a->Position(), b->Position());
    if (IsPossibleCombin(a->m_Board.Get(), b->m_Board.Get())) {
        co_await Co_Combine(a, b);
    } else {
        co_await Co_Exchange(a, b);
    }
}

// The two halves of a pair keep their cells; only the picture of the dragged one moves.
Routine MatchManager::Co_Combine(Ref<Item> a, Ref<Item> b) {
    const bool draggedLeads = a->CheckCombine(b->m_ItemType);
    // The half that leads is shown in front. If that is the dragged one, b is put 0.1 further
    // back, at z + 0.1, otherwise 0.1 nearer than its cell.
    b->GetNode().SetPosition(Nearer(b->m_Board->GetBoardPos(), draggedLeads ? -kPairGap : kPairGap));
    co_await Co_Slide(a, nullptr, a->m_Board, b->m_Board, kPairGain, kDraggedSwell);
    // A monster outlives its pair.
    for (const Ref<Item>& half : {a, b}) {
        if (!half->Kind().Brust) {
            half->GetNode().SetPosition(half->m_Board->GetBoardPos());
        }
    }

    SpendMove();
    SetStep(StepType::Matching);
    // Both types are read before CombineBrust runs, so nothing it does to the pieces can alter the
    // answer.
    const bool keepsEffect = a->m_ItemType == ItemType::Foot && b->m_ItemType == ItemType::Ghost;
    (draggedLeads ? a : b)->m_Board->CombineBrust((draggedLeads ? b : a)->m_ItemType);
    a->m_BrustEffect = keepsEffect;
    a->m_BrustArround = false;
    ComboPlus(false);
}

Routine MatchManager::Co_Exchange(Ref<Item> a, Ref<Item> b) {
    const Ref<Board> from = a->m_Board;
    const Ref<Board> to = b->m_Board;
    co_await Co_Slide(a, b, from, to, kSwapGain, kDraggedSwell);

    // A trial: only the cells trade pieces, while each piece's m_Board still names its old cell.
    // One more swap undoes it, and the pieces are told of their new cells only when a match is
    // found.
    std::swap(from->m_Item, to->m_Item);
    if (FindMatchesAround(*from).empty() && FindMatchesAround(*to).empty()) {
        std::swap(from->m_Item, to->m_Item);
        PlaySound("popup");
        // The cells are passed the other way round, so a travels from `to` back to `from`, with
        // more gain and no swell.
        co_await Co_Slide(a, b, to, from, kReturnGain, 0);
        co_return;
    }
    std::swap(a->m_Board, b->m_Board);
    from->m_MatchingCheck = to->m_MatchingCheck = true;
    SpendMove();
    SetStep(StepType::Matching);
}

// Both kinds of swap call this before SetStep, so the move has been charged by the time the
// Matching step is set.
void MatchManager::SpendMove() {
    MissionManager::Instance().MoveLimitApply();
    MissionManager::Instance().MissionInterval();
    ItemManager::Instance().IntervalApply();
    SwitchingApply->Raise();
    BaseStep::isItemStep = true;
}

} // namespace vessimor
