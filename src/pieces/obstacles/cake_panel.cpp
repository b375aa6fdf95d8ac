/*
 * Counts the hits on a two by two cake in its A quarter and blasts the board at the eighth. Init
 * links a quarter to its A and has A count it as laid. Brust takes off a layer, reports the hit
 * and then passes it to A through CakeBrustCount. The last hit locks the quarters and starts their
 * cracking; they leave the board when the ability calls back.
 */
#include "pieces/obstacles/cake_panel.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr int kQuarters = 4;
constexpr int kHitsToBlast = 8;
// No cell hits a layer of this defence, nor removes it.
constexpr int kLocked = -1;

constexpr float kCrackSeconds = 0.7F;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.2F;

} // namespace

void CakePanel::BuildLook() {
    m_Crack = AddSprite(Picture().GetNode(), "Crack", "");
}

void CakePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    CakeBrustCnt = m_QuartersLaid = 0;
    IsCakeAbility = false;
    m_Crack->SetSprite("");
    Picture().GetNode().SetRotation(0);
    // The cells are laid row by row, so A is there before the others look for it.
    CakePanel_A = FindQuarterA();
    if (CakePanel_A) {
        ++CakePanel_A->m_QuartersLaid;
    }
}

void CakePanel::Brust(Board* arroundRoot, HitReport Complete) {
    // While a blast is spreading, a burst beside the cake is reported as no hit and takes no
    // layer. A direct hit has no root and still counts.
    if (*IsCakeAbility && arroundRoot != nullptr) {
        Complete(false, *this);
        return;
    }
    SetSprite(--Defence);
    ShowHit(Defence > 1 ? 0 : 1);
    Complete(true, *this);
    // Locked only after the report, which still sees one layer. A quarter laid with 3 layers goes
    // 3, 2, 1 and then locks, so four of them give the 8 hits.
    if (Defence == 1) {
        Defence = kLocked;
    }
    if (CakePanel_A) {
        CakePanel_A->CakeBrustCount();
    }
}

void CakePanel::ShowHit(int candles) const {
    Effects().CakeEffect2(m_Board->GetBoardPos(), candles);
    PlaySound("bigJewel_destroy0");
}

CakePanel* CakePanel::FindQuarterA() {
    // The place in the cake follows from the order of the panel types, so A to D must stay
    // consecutive. D is 3, which puts A at 3 % 2 = 1 column and 3 / 2 = 1 row before it.
    const int own = static_cast<int>(m_PanelType) - static_cast<int>(PanelType::Cake_A);
    if (own == 0) {
        return this;
    }
    const Board* cell = MatchManager::Instance().GetBoard(m_Board->X - own % 2, m_Board->Y - own / 2);
    return cell == nullptr ? nullptr : dynamic_cast<CakePanel*>(cell->GetPanel(PanelType::Cake_A));
}

CakePanel::Quarters CakePanel::StandingQuarters() const {
    Quarters quarters;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const Board* cell = MatchManager::Instance().GetBoard(m_Board->X + quarter % 2, m_Board->Y + quarter / 2);
        const auto type = static_cast<PanelType>(static_cast<int>(PanelType::Cake_A) + quarter);
        auto* panel = cell == nullptr ? nullptr : dynamic_cast<CakePanel*>(cell->GetPanel(type));
        // A neighbouring cake can have a quarter of the right type here, so the link back to this
        // A decides.
        if (panel != nullptr && panel->CakePanel_A == this) {
            quarters.emplace_back(panel);
        }
    }
    return quarters;
}

// A quarter that started at one layer has gone with its hit, and the hits go on counting without it. A cake that the
// stage laid without all its quarters never blasts.
void CakePanel::CakeBrustCount() {
    // Tested for equality, so a ninth hit cannot start a second blast.
    if (++CakeBrustCnt != kHitsToBlast || m_QuartersLaid != kQuarters) {
        return;
    }
    const Quarters quarters = StandingQuarters();
    for (const Ref<CakePanel>& quarter : quarters) {
        quarter->Defence = kLocked;
        quarter->StartRoutine(quarter->CakeBurstEgg());
    }
    AbilityManager::Instance().Ability_CakePanel(*m_Board, [quarters] {
        for (const Ref<CakePanel>& quarter : quarters) {
            quarter->m_Board->PanelDestroy(*quarter);
        }
    });
}

Routine CakePanel::CakeBurstEgg() {
    for (const char* crack : {"board/crack_1", "board/crack_2"}) {
        m_Crack->SetSprite(crack);
        ShowHit(1);
        co_await Seconds(kCrackSeconds);
    }
    PlaySound("blopblop");
    Node& picture = Picture().GetNode();
    Sequence(*this)
        .Append(TweenRotate(picture, kWobbleDegrees, kWobbleSeconds))
        .Append(TweenRotate(picture, -kWobbleDegrees, kWobbleSeconds))
        .Append(TweenRotate(picture, 0, kWobbleSeconds))
        .Play();
}

} // namespace vessimor
