/*
 * Moves a fish out of a bursting cell, or marks it as burst when it is cornered. Brust calls Run
 * unless panels are bursting, Run asks ChooseRefuge for a cell, and FleeTo exchanges the pieces
 * and plays the leap.
 */
#include "pieces/creatures/fish_item.h"

#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float MoveSpeed = 0.6F; // seconds
constexpr float kLeapLift = 2;
constexpr float kLeapScale = 1.5F;
constexpr float kSplashVolume = 0.5F;
constexpr float kCaughtVolume = 0.7F;

} // namespace

void FishItem::Init(Board& board, ColorType color, int val, bool copy) {
    CreatureItem::Init(board, color, val, copy);
    m_isBurst = false;
    ItemDestoryTime = 0;
}

void FishItem::Brust(Action Complete, ItemType /*type*/) {
    if (!m_Board->m_PanelBrusting) {
        Run();
    }
    Complete();
}

void FishItem::Run() {
    Effects().FishMoveEffect(Position());
    PlaySound("fish_1", kSplashVolume);
    if (Board* refuge = ChooseRefuge()) {
        FleeTo(*refuge);
    } else {
        // With no refuge the fish is burst only if the defence of its own cell is 1 or less;
        // otherwise it stays where it is.
        m_isBurst = m_Board->GetAllPanelDefence() <= 1;
    }
}

Board* FishItem::ChooseRefuge() const {
    std::vector<Board*> strongest;
    for (const SQR_DIR dir : kSides) {
        Board* cell = m_Board->Neighbour(dir);
        if (cell == nullptr || cell->m_Item || !cell->IsFishCageBoard()) {
            continue;
        }
        // The first cell found gets a lead of 0 and is kept. With defences 1, 3, 3 and 2 the leads
        // are 0, 2, 0 and -1: the first 3 clears the list, the second joins it, the 2 is passed
        // over, and PickOne chooses between the two.
        const int lead = strongest.empty() ? 0 : cell->GetAllPanelDefence() - strongest.front()->GetAllPanelDefence();
        if (lead > 0) {
            strongest.clear();
        }
        if (lead >= 0) {
            strongest.push_back(cell);
        }
    }
    return strongest.empty() ? nullptr : PickOne(strongest);
}

// The fish belongs to its new cell at once, and the turn does not wait for the leap.
void FishItem::FleeTo(Board& refuge) {
    // The side is worked out before the exchange, which gives the fish its new cell. A move
    // straight up or down keeps the old facing.
    if (refuge.X != m_Board->X) {
        FaceLeft(refuge.X < m_Board->X);
    }
    ExchangePieces(*m_Board, refuge);
    refuge.m_MatchingCheck = true;

    Node& node = GetNode();
    KillTweens(node);
    node.SetLocalPosition({Vec2(node.LocalPosition()), -kLeapLift});
    Sequence(node)
        .Append(TweenScale(node, kLeapScale, MoveSpeed / 2))
        .Append(TweenScale(node, 1, MoveSpeed / 2).SetEase(Ease::InQuad))
        .Insert(0, TweenLocalMove(node, SeatOf(refuge), MoveSpeed).SetEase(Ease::InOutQuad))
        .Play();
}

void FishItem::MissionApply() {
    PlaySound("fish_1", kCaughtVolume);
    ReportGoal(MissionType::Fish, MissionKind::Fish);
}

} // namespace vessimor
