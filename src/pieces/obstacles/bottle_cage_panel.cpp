/*
 * Sends a flying key from a burst key piece to each listed cage, and takes a layer off the cage
 * when it lands. KeyItem::Brust calls BottleBrust, which starts the flight, and the flight ends in
 * LoseLayer. Two counters keep this in order: RemoveChek falls when a key sets out, Defence when
 * it arrives 0.7 s later.
 */
#include "pieces/obstacles/bottle_cage_panel.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/particle_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kFlightSeconds = 0.7F;
constexpr float kFlightLift = 1;
constexpr float kHighScale = 1.5F;
constexpr float kLandingScale = 0.9F;
constexpr float kBreakVolume = 0.7F;

void ShowShards(Vec3 at, int layersLeft) {
    switch (layersLeft) {
    case 2:
    case 3: Effects().BottleEffect2(at); break;
    case 5: Effects().BottleEffect(at, 0); break;
    default: Effects().BottleEffect1(at, layersLeft); break;
    }
}

void RetireKeys() {
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        // Keys that are already bursting are left alone; the others become normal pieces of the
        // same colour.
        if (cell->Holds(ItemType::Key) && !cell->m_ItemBrusting) {
            cell->GenItem(ItemType::Normal, cell->m_Item->m_Color);
            cell->m_MatchingCheck = true;
        }
    }
}

} // namespace

void BottleCagePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    // It is at least 1, because BottleBrust counts down before it compares with 0 and would go
    // straight from 0 to -1.
    RemoveChek = Defence = std::max(1, Defence);
}

void BottleCagePanel::BottleBrust(const Item& key) {
    // A cage with 2 layers leaves the list as its second key sets out, though Defence is still 2
    // if neither has landed. A third key then no longer flies to it.
    if (--RemoveChek == 0) {
        std::erase(*Board::m_ListBottlePanel, this);
    }
    RunRule(Co_BottleBrust(this, key.m_Board->CreateItem(ItemType::Key, key.m_Color)));
}

Routine BottleCagePanel::Co_BottleBrust(Ref<BottleCagePanel> cage, Ref<Item> key) {
    const Ref<Board> cell = cage->m_Board;
    Lift(key->GetNode(), kFlightLift);
    Node& shine = Effects().BottleShine(key->Position(), key->m_Color).GetNode();
    // Only x and y change; the shine keeps its own depth.
    TweenMove(shine, {Vec2(cell->GetBoardPos()), shine.Position().z}, kFlightSeconds).SetEase(Ease::Linear).Play();
    Sequence(*key)
        .Append(TweenScale(key->GetNode(), kHighScale, kFlightSeconds / 2).SetEase(Ease::OutCubic))
        .Append(TweenScale(key->GetNode(), kLandingScale, kFlightSeconds / 2).SetEase(Ease::InCubic))
        .Insert(
            0, TweenLocalMove(key->GetNode(), Nearer(SeatOf(*cell), kFlightLift), kFlightSeconds).SetEase(Ease::Linear))
        .Play();
    co_await Seconds(kFlightSeconds);
    key->Destroy();
    cage->LoseLayer();
}

void BottleCagePanel::LoseLayer() {
    // The layer is taken off here, so the shards and the test for 0 below go by what is left.
    SetSprite(--Defence);
    ShowShards(m_Board->GetBoardPos(), Defence);
    PlaySound("defense_destroy", kBreakVolume);
    MatchManager::Instance().ScoreTextShow(Kind().DestoryScore);
    MissionApply();
    if (Defence == 0) {
        m_Board->m_MatchingCheck = true;
        m_Board->PanelDestroy(*this);
        // The list empties when the last keys set out, not when they land, so another cage may
        // still be waiting for its key at this point.
        if (Board::m_ListBottlePanel->empty()) {
            RetireKeys();
        }
    }
}

void KeyItem::Brust(Action Complete, ItemType /*type*/) {
    if (m_BrustSound) {
        PlaySound("combo1");
    }
    // A copy, because a cage leaves the list with its last key.
    const Panels cages(Board::m_ListBottlePanel->rbegin(), Board::m_ListBottlePanel->rend());
    for (const Ref<Panel>& cage : cages) {
        cage.As<BottleCagePanel>()->BottleBrust(*this);
    }
    Complete();
}

} // namespace vessimor
