/*
 * Keeps each rabbit in its bush until all of those still standing have been revealed, then bursts
 * them together. A first hit sets m_IsHit and plays Reveal, and CheckGroup then looks over the
 * whole board. Once no hidden crow is left, Co_GroupBurst waits for the last reveal, plays the
 * leap and closes a panel hit for each crow. A cell that is losing all its layers skips the wait
 * and takes its crow at once.
 */
#include "pieces/obstacles/crow_panel.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// From the last rabbit's showing.
constexpr float kHopTime = 0.7F;
// The leap starts at 0.7 seconds and needs four hops of 0.15 and a jump of 0.45, so it ends at
// 1.75, just before the burst.
constexpr float kBurstTime = 1.8F;

constexpr Vec2 kEarRoot{0.11F, -0.04F};
constexpr Vec2 kEarPivot{0.5F, 0.1F};
constexpr Vec2 kHeadPosition{0, -0.1F};
constexpr Vec2 kFrontPosition{0, -0.11F};
constexpr float kRevealedHeight = 0.2F;
constexpr float kRustleVolume = 0.7F;

} // namespace

void CrowPanel::BuildLook() {
    m_Rabbit = Picture().GetNode().AddChild("Rabbit");
    // The side flips after each ear, so one root position serves both, mirrored about the middle.
    for (float side = -1; Ref<Node> & ear : m_Ears) {
        SpriteRenderer& picture = AddSprite(*m_Rabbit, "Ear", "board/rabbit_ear", kEarRoot * Vec2{side, 1});
        picture.SetPivot(kEarPivot);
        ear = picture.GetNode();
        side = -side;
    }
    m_Head = AddSprite(*m_Rabbit, "Head", "board/rabbit_head_idle", kHeadPosition);
    m_Front = AddSprite(Picture().GetNode(), "Front", "board/bush_front", kFrontPosition).GetNode();
}

void CrowPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Defence = 1;
    m_IsHit = false;
    // Undoes the leap of DoBurstAnim, which leaves the rabbit raised, enlarged and fully
    // transparent.
    m_Rabbit->SetLocalPosition({0, 0, 0});
    m_Rabbit->SetScale(1);
    m_Rabbit->SetAlpha(1);
    m_Front->SetScale(1);
}

void CrowPanel::OnEnable() {
    Panel::OnEnable();
    if (ShowsDecoration()) {
        StartRoutine(Co_Twitch());
        StartRoutine(Co_Blink());
    }
}

void CrowPanel::SetVisible(bool visible) {
    Picture().GetNode().SetActive(visible);
}

void CrowPanel::Brust(Board* /*arroundRoot*/, HitReport Complete) {
    CountHit();
    if (m_Board->m_isAllBrust) {
        // Gone at once, without waiting for the others; it no longer counts as revealed.
        m_IsHit = false;
        StopAllRoutines();
        Effects().CrowEffect(m_Board->GetBoardPos());
        Complete(true, *this);
        // Must follow Complete: a crow still standing with m_IsHit false would hold up the group.
        // With this one gone, the others may all be revealed.
        CheckGroup();
        return;
    }
    // A further hit on a revealed rabbit is counted and reported, but neither replays the reveal
    // nor checks the group again.
    if (!m_IsHit) {
        m_IsHit = true;
        Reveal();
        CheckGroup();
    }
    Complete(false, *this);
}

void CrowPanel::CheckGroup() {
    Crows crows;
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        if (auto* crow = dynamic_cast<CrowPanel*>(cell->GetPanel(PanelType::Crow)); crow && crow->Defence > 0) {
            crows.emplace_back(crow);
        }
    }
    // The test also holds for an empty list, and the routine then just waits with nothing to
    // burst.
    if (std::ranges::all_of(crows, [](const Ref<CrowPanel>& crow) { return crow->m_IsHit; })) {
        RunRule(Co_GroupBurst(std::move(crows)));
    }
}

Routine CrowPanel::Co_GroupBurst(Crows crows) {
    // A crow that went with all the layers of its cell in the meantime is no longer one of them.
    const auto gone = [](const Ref<CrowPanel>& crow) { return !crow || !crow->m_IsHit; };
    co_await Seconds(kHopTime);
    std::erase_if(crows, gone);
    for (const Ref<CrowPanel>& crow : crows) {
        crow->DoBurstAnim();
    }
    co_await Seconds(kBurstTime - kHopTime);
    // Checked again because crows can go during the leap as well as before it.
    std::erase_if(crows, gone);
    for (const Ref<CrowPanel>& crow : crows) {
        Effects().CrowEffect(crow->m_Board->GetBoardPos());
        crow->Defence = 0;
        // The hits that revealed these crows were reported long ago without removing them, so the
        // burst opens and closes a hit of its own on each cell.
        crow->m_Board->BeginPanelHit();
        crow->m_Board->EndPanelHit(*crow, true, true);
    }
}

Routine CrowPanel::Co_Twitch() {
    for (;;) {
        TwitchEars();
        co_await Seconds(DecorRandom().Range(5.0F, 7.0F));
    }
}

Routine CrowPanel::Co_Blink() {
    constexpr float kBlinkSeconds = 0.15F;
    for (;;) {
        m_Head->SetSprite("board/rabbit_head_idle");
        co_await Seconds(DecorRandom().Range(2.0F, 4.0F));
        m_Head->SetSprite("board/rabbit_head_blink");
        co_await Seconds(kBlinkSeconds);
    }
}

void CrowPanel::TwitchEars() {
    constexpr float kSeconds = 0.1F;
    for (float degrees = 15; const Ref<Node>& ear : m_Ears) {
        // A reveal can interrupt an idle twitch. Starting again from 0 keeps the ears from coming
        // to rest at a slant.
        KillTweens(*ear);
        ear->SetRotation(0);
        TweenRotate(*ear, degrees, kSeconds).Yoyo(4).Play();
        degrees = -degrees;
    }
}

void CrowPanel::Reveal() {
    constexpr Vec2 kRustle{1.12F, 1.2F};
    PlaySound("crow_bush", kRustleVolume);
    TwitchEars();
    // The front takes 0.2 + 0.5 seconds and the rabbit rises from 0.4 to 0.7, so both end at
    // kHopTime, when the hops may begin.
    Sequence(*this)
        .Append(TweenScale(*m_Front, kRustle, 0.2F))
        .Append(TweenScale(*m_Front, 1, 0.5F))
        .Insert(0.4F, TweenLocalMoveY(*m_Rabbit, kRevealedHeight, 0.3F).SetEase(Ease::OutBack))
        .Play();
}

// Two small hops, and a leap out of the bush.
void CrowPanel::DoBurstAnim() {
    constexpr float kHop = 0.14F;
    constexpr float kHopSeconds = 0.15F;
    constexpr Vec3 kLeap{0, 0.9F, -3};
    constexpr float kLeapSeconds = 0.45F;
    PlaySound("Squeek");
    Sequence(*this)
        .Append(TweenLocalMoveY(*m_Rabbit, kRevealedHeight + kHop, kHopSeconds).Yoyo(4))
        .Append(TweenLocalMove(*m_Rabbit, kLeap, kLeapSeconds))
        .Join(TweenScale(*m_Rabbit, 1.4F, kLeapSeconds))
        .Join(TweenAlpha(*m_Rabbit, 0, kLeapSeconds).SetEase(Ease::InCubic))
        .Play();
}

} // namespace vessimor
