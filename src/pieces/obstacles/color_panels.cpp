/*
 * Runs three layers that depend on a piece's colour. ColoredPanel settles the colour at set-up for
 * the cracker, which compares it with the piece bursting beside it, and for the ring, which
 * compares it with the pieces that could drop in. CheckRing matches waiting rings with feeders and
 * hands each match to Co_Pull, which turns the piece into a line piece and removes the ring. The
 * magic colour station recolours its piece in a timed routine.
 */
#include "pieces/obstacles/color_panels.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_colors.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float kRingPulse = 0.92F;
constexpr float kRingPulseSeconds = 0.9F;

// Each bubble has its own pace, so that they never line up for long.
struct Bubble {
    float x;
    float size;
    float riseSeconds;
};

constexpr std::array<Bubble, 3> kBubbles = {{{-0.09F, 0.1F, 1.7F}, {0.01F, 0.13F, 2.3F}, {0.1F, 0.08F, 1.3F}}};
constexpr float kBubbleReach = 0.15F; // below and above the centre
constexpr float kBubbleDepth = -0.01F;

constexpr float kPointerDepth = -0.6F; // over the piece
constexpr float kVanishSeconds = 0.48F;
constexpr float kFullTurn = 360;

} // namespace

void ColoredPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    m_Color = static_cast<ColorType>(data.defence);
    if (!IsRealColor(m_Color)) {
        m_Color = PickOne(MatchManager::Instance().m_AppearColor);
    }
    // Written back because the stage's value may not have been a real colour, and the sprite is
    // chosen by Defence.
    Defence = static_cast<int>(m_Color);
    SetSprite(Defence);
}

void CrackerPanel::Brust(Board* arroundRoot, HitReport Complete) {
    // No root means a direct hit, which breaks any colour. A root cell without a piece breaks
    // nothing.
    const bool breaks = arroundRoot == nullptr || (arroundRoot->m_Item && arroundRoot->m_Item->m_Color == m_Color);
    if (breaks) {
        Defence = 0;
        Effects().CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
        PlaySound("cracker_destroy");
    }
    Complete(breaks, *this);
}

void RingPanel::BuildLook() {
    BubbleEffect = GetNode().AddChild("Bubbles", {0, 0}, kBubbleDepth);
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        AddSprite(*BubbleEffect, std::to_string(i), "fx/bubble").SetSize(Vec2{kBubbles[i].size});
    }
}

void RingPanel::BubbleStart() {
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        // Found by the index that BuildLook gave as its name, so both loops must name the bubbles
        // alike.
        Node& bubble = *BubbleEffect->Find(std::to_string(i));
        bubble.Get<SpriteRenderer>().SetColor(Lerp(ColorsOf(m_Color)->shine, kWhite, 0.5F));
        bubble.SetLocalXY({kBubbles[i].x, -kBubbleReach});
        bubble.SetAlpha(0);
        const float seconds = kBubbles[i].riseSeconds;
        TweenLocalMoveY(bubble, kBubbleReach, seconds).SetEase(Ease::Linear).Repeat(kEndless).Play();
        // Fading in takes half the rise and fading out the other half, so the bubble is invisible
        // when it jumps back to the bottom. At 1.7 seconds it is clearest after 0.85.
        TweenAlpha(bubble, 1, seconds / 2).Yoyo(kEndless).Play();
    }
}

void RingPanel::Init(Board& board, const PanelData& data) {
    ColoredPanel::Init(board, data);
    BubbleEffect->SetActive(ShowsDecoration());
    if (ShowsDecoration()) {
        BubbleStart();
        TweenScale(GetNode(), kRingPulse, kRingPulseSeconds).SetEase(Ease::InOutSine).Yoyo(kEndless).Play();
    }
}

// A cage keeps its piece.
bool RingPanel::Accepts(const Board* feeder) const {
    return feeder != nullptr && feeder->Holds(ItemType::Normal) && feeder->m_Item->m_Color == m_Color &&
           feeder->IsItemSettled() && feeder->IsPanelItemDrop() && !m_Board->m_Item;
}

void RingPanel::CheckRing() {
    Panels& rings = *Board::m_ListRingPanel;
    // Walks from the back because a matched ring is erased on the way: that shifts only rings
    // already looked at. The signed index lets an empty list start at -1 and skip the loop.
    for (auto index = std::ssize(rings) - 1; index >= 0; --index) {
        const Ref<RingPanel> ring = rings[index].As<RingPanel>();
        const Cells feeders = ring->m_Board->Drops();
        const auto feeder =
            std::ranges::find_if(feeders, [&](const Ref<Board>& cell) { return ring->Accepts(cell.Get()); });
        if (feeder != feeders.end()) {
            // The feeder is recorded by its position among the cell's Drops, so it must be worked
            // out from that same list.
            ring->m_Board->SeleteDropIndex = static_cast<int>(feeder - feeders.begin());
            rings.erase(rings.begin() + index);
            RunRule(Co_Pull(ring, *feeder));
        }
    }
}

Routine RingPanel::Co_Pull(Ref<RingPanel> ring, Ref<Board> feeder) {
    const Ref<Board> cell = ring->m_Board;
    // The cell stays marked as bursting from before the drop until the line piece is in place and
    // flagged for a match check.
    cell->m_ItemBrusting = true;
    cell->ItemDrop(*feeder, false);
    while (cell->m_DropAnim) {
        co_await NextStep();
    }
    Effects().ItemChangeEffect(cell->GetBoardPos());
    PlaySound("tm");
    cell->GenItem(PickOne(std::array{ItemType::Line_Y, ItemType::Line_X}), ring->m_Color);
    MatchManager::Instance().ScoreTextShow(ring->Kind().DestoryScore);
    cell->m_MatchingCheck = true;
    cell->m_ItemBrusting = false;
    cell->PanelDestroy(*ring);
}

void MagicColorPanel::BuildLook() {
    pointSprite = AddSprite(GetNode(), "Pointer", "board/magic_colour_pointer", {0, 0}, kPointerDepth).GetNode();
}

void MagicColorPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    pointSprite->SetRotation(0);
}

// The cell must hold both a piece and a magic colour panel, as neither is checked. The colour
// changes after 0.48 seconds, when the piece has shrunk to nothing, and the piece is back at full
// size after 0.96, as the pointer ends its turn. The waits run without decoration too, so the
// timing of play is the same.
Routine MagicColorPanel::MagicColorAbility(Ref<Board> cell) {
    const Ref<Item> piece = cell->m_Item;
    const Ref<Node> pointer = Ref(cell->GetPanel(PanelType::MagicColor)).As<MagicColorPanel>()->pointSprite;
    Effects().MagicColorEffect(cell->GetBoardPos());
    if (ShowsDecoration()) {
        pointer->SetRotation(0);
        TweenSpin(*pointer, -kFullTurn, 2 * kVanishSeconds).SetEase(Ease::InOutSine).Play();
        TweenScale(piece->GetNode(), 0, kVanishSeconds).SetEase(Ease::Linear).Yoyo(2).Play();
        TweenSpin(piece->GetNode(), -kFullTurn, kVanishSeconds).SetEase(Ease::Linear).Yoyo(2).Play();
    }
    co_await Seconds(kVanishSeconds);
    PlaySound("mcolor");
    piece->SetColorRandomOther();
    co_await Seconds(kVanishSeconds);
    SettlePiece(*cell);
}

} // namespace vessimor
