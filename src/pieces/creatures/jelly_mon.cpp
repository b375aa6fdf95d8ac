/*
 * Shows in a monster's look how much it has eaten, and lets the player send a full one to another
 * cell. A tap goes through OnMouseUp to Select, which stores the monster and changes the touch
 * state; JellyMonDrop then checks the target and starts Co_Fly. All monsters share the one
 * selection. The flight empties the old cell, and a new monster is generated at the target in the
 * callback of the blast.
 */
#include "pieces/creatures/jelly_mon.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float kEatSeconds = 0.5F;
// It fills out as it eats, so that the player can tell how far it has got.
constexpr float kHungryScale = 0.8F;

constexpr Vec2 kHaloSize{1.2F, 1.2F};
constexpr Color kHaloColor = Rgb(0xFFF2A0);
constexpr float kHaloDepth = 0.05F;
constexpr float kHaloTurnSeconds = 5;

constexpr float kFlightSeconds = 1;
constexpr float kFlightLift = 1;
constexpr float kFlightScale = 2;
constexpr float kSplashSeconds = 2;
constexpr int kBlastRange = 1;

} // namespace

void JellyMon::BuildLook() {
    SpriteRenderer& halo = AddSprite(Body(), "Halo", "board/rainbow_charge", {0, 0}, kHaloDepth);
    halo.SetSize(kHaloSize);
    halo.SetColor(kHaloColor);
    TouchEffect = halo.GetNode();
}

void JellyMon::Init(Board& board, ColorType color, int val, bool copy) {
    CreatureItem::Init(board, color, val, copy);
    CopyJellyMon(0);
}

void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCnt = eatcnt;
    FullCheck();
}

void JellyMon::Animation_Eat() {
    SetFace("eat");
    PlaySound("jellymon_eat");
    // A second meal within 0.5 s drops the pending FullCheck, which would otherwise end the eating
    // face too soon.
    m_Swallow.Cancel();
    m_Swallow = CallAfter(kEatSeconds, [this] { FullCheck(); });
}

void JellyMon::FullCheck() {
    SetFace(IsFull() ? "full" : kAtEase);
    // EatCount sets no upper limit, so the count is capped here. After 5 pieces belly is 5 / 11,
    // about 0.45, and the picture gets 0.8 + 0.2 * 0.45 = 0.89 of its full size.
    const float belly = static_cast<float>(std::min(m_EatCnt, MaxEatCnt)) / MaxEatCnt;
    Picture().SetSize(Vec2{MatchDefine::BoardWidth, MatchDefine::BoardHeight} * Lerp(kHungryScale, 1.0F, belly));
    TouchEffect->SetActive(IsFull());
    // Stops the spin left by an earlier check, so that repeated calls do not pile up endless
    // tweens.
    KillTweens(*TouchEffect);
    if (IsFull() && ShowsDecoration()) {
        TweenSpin(*TouchEffect, -360, kHaloTurnSeconds).Relative().SetEase(Ease::Linear).Repeat(kEndless).Play();
    }
}

void JellyMon::OnMouseUp() {
    Item::OnMouseUp();
    const TouchState touch = MatchManager::Instance().m_TouchState;
    if (*SwitchingTouch || !IsFull() || touch == TouchState::CashItemUse) {
        return;
    }
    // While a monster is selected, a tap on a full one cancels the choice instead of passing it
    // on.
    Select(touch == TouchState::JellyMonDrop ? nullptr : this);
}

void JellyMon::Select(JellyMon* monster) {
    MatchManager& match = MatchManager::Instance();
    m_BrustJellyMon = monster;
    match.Host.hud.JellyMon_Select(monster != nullptr);
    match.SetTouchState(monster != nullptr ? TouchState::JellyMonDrop : TouchState::Switching);
    if (monster != nullptr && match.Host.tutorial.IsTutorial()) {
        match.Host.tutorial.Tutorial_End();
    }
}

bool JellyMon::MayLandOn(const Board& cell) {
    return cell.m_Item && !cell.Holds(ItemType::JellyMon) && !cell.Holds(ItemType::Lizard) &&
           !cell.Holds(ItemType::Fish);
}

void JellyMon::JellyMonDrop(Board& bd) {
    // A refused cell leaves the selection as it is, so another can still be tapped.
    if (*SwitchingTouch || !MayLandOn(bd)) {
        return;
    }
    // Select(nullptr) clears the shared selection, so the monster is copied out first.
    const Ref<JellyMon> monster = *m_BrustJellyMon;
    Select(nullptr);
    // A gift may have taken its place since it was chosen.
    if (monster && monster->m_Board->m_Item == monster.Get()) {
        RunRule(Co_Fly(monster, bd));
    }
}

Routine JellyMon::Co_Fly(Ref<JellyMon> monster, Ref<Board> target) {
    // From here on the monster belongs to the flight, and nothing falls into its place before it has landed.
    const Ref<Board> home = monster->m_Board;
    home->m_Item = nullptr;
    MatchManager::Instance().SpecialEffect = true;
    MatchManager::Instance().ResumeMatching();

    PlaySound("jellymon_jump");
    monster->TouchEffect->SetActive(false);
    const Ref<Node> node = monster->GetNode();
    Lift(*node, kFlightLift);
    TweenScale(*node, kFlightScale, kFlightSeconds / 2).SetEase(Ease::OutCubic).Yoyo(2).Play();
    // The goal has the same lift as the start, so the monster stays raised for the whole flight.
    TweenLocalMove(*node, Nearer(SeatOf(*target), kFlightLift), kFlightSeconds).SetEase(Ease::Linear).Play();
    co_await Seconds(kFlightSeconds);

    Effects().JellymonEffect(node->Position(), kSplashSeconds);
    // A monster that sets out from a jam cell brings jam to the cell where it lands.
    if (home->IsJamBoard()) {
        target->JamPanelCreate();
    }
    monster->SetColor(Item::GetColorRandom(false));
    monster->CopyJellyMon(0);
    AbilityManager::Instance().Ability_JellyMon(*target, kBlastRange, [monster, target] {
        // The colour is read before Destroy and handed to the new monster, so the random colour
        // drawn above is the one that stays.
        const ColorType color = monster->m_Color;
        monster->Destroy();
        target->GenItem(ItemType::JellyMon, color);
        target->m_MatchingCheck = true;
    });
    // The blast has a range of 1, so the shaking is given the next ring out, 2.
    AbilityManager::ShakeRing(*target, kBlastRange + 1);
}

} // namespace vessimor
