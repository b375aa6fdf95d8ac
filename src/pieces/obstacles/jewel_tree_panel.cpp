/*
 * Grows one jewel per accepted hit and, at the fourth, throws the stage's gifts onto ordinary
 * pieces. Brust starts Co_JewelProcess, which holds the hit's report until the growth is over and
 * marks the tree busy meanwhile. When the last jewel is ripe, PickGifts resets the tree and makes
 * the flying gifts, and Co_Scatter replaces the pieces where they land.
 */
#include "pieces/obstacles/jewel_tree_panel.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr std::array<Vec2, 4> kJewelPositions = {{{-0.4F, 0.1F}, {-0.16F, 0.4F}, {0.16F, 0.4F}, {0.4F, 0.1F}}};
constexpr float kBudScale = 0.3F;
constexpr float kGrowSeconds = 0.5F;
constexpr float kRipenSeconds = 1;
constexpr float kRestSeconds = 0.1F;

constexpr float kGiftLift = 2;
constexpr float kGiftScale = 0.7F;
constexpr float kHangSeconds = 0.5F;
constexpr float kFlightSeconds = 0.8F;
constexpr float kFlightScale = 2;

// Growing to double size and shrinking back during a level flight makes the gift seem to rise and
// fall. It starts from kGiftScale and lands at 1.
void Fly(Item& gift, const Board& target) {
    Node& node = gift.GetNode();
    Sequence(gift)
        .Append(TweenScale(node, kFlightScale, kFlightSeconds / 2).SetEase(Ease::OutCubic))
        .Append(TweenScale(node, 1, kFlightSeconds / 2).SetEase(Ease::InCubic))
        .Insert(0, TweenLocalMove(node, Nearer(SeatOf(target), kGiftLift), kFlightSeconds).SetEase(Ease::Linear))
        .Play();
}

} // namespace

void JewelTreePanel::BuildLook() {
    Node& tree = Picture().GetNode();
    // Moves the picture half a cell right and down, to the middle of the four cells, with the
    // panel's own cell at the top left.
    tree.SetLocalXY(Vec2{MatchDefine::BoardWidth, -MatchDefine::BoardHeight} / 2.0F);
    for (std::size_t jewel = 0; jewel < m_ListJewel.size(); ++jewel) {
        m_ListJewel[jewel] = AddSprite(tree, "Jewel", "board/jewel_tree_fruit", kJewelPositions[jewel]).GetNode();
    }
}

void JewelTreePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Defence = 1;
    isCo_Jewel = false;
    Jewel_Init();
}

void JewelTreePanel::Jewel_Init() {
    JewelCnt = 0;
    for (const Ref<Node>& jewel : m_ListJewel) {
        jewel->SetScale(kBudScale);
    }
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, HitReport Complete) {
    // A hit during growth is answered at once and grows nothing.
    if (isCo_Jewel) {
        Complete(false, *this);
    } else {
        RunRule(Co_JewelProcess(this, std::move(Complete)));
    }
}

Routine JewelTreePanel::Co_JewelProcess(Ref<JewelTreePanel> tree, HitReport Complete) {
    tree->isCo_Jewel = true;
    // The fourth hit takes index 3 and brings the count to 4, which starts the scatter. PickGifts
    // then sets it back to 0, which keeps the next index in range.
    const Ref<Node> jewel = tree->m_ListJewel.at(tree->JewelCnt++);
    TweenScale(*jewel, 1, kGrowSeconds).SetEase(Ease::OutBack).Play();
    co_await Seconds(kGrowSeconds);
    PlaySound("chameleon_grows");
    Effects().JewelTreeEffect(jewel->Position());
    co_await Seconds(kRipenSeconds);
    if (tree->JewelCnt == std::ssize(tree->m_ListJewel)) {
        co_await Co_Scatter(tree->PickGifts());
    }
    // The tree takes hits again during the short rest, before this one is reported. The report
    // comes after 0.5 + 1 + 0.1 = 1.6 seconds, or 2.9 with a scatter.
    tree->isCo_Jewel = false;
    co_await Seconds(kRestSeconds);
    Complete(false, *tree);
}

std::vector<Ref<Item>> JewelTreePanel::PickGifts() {
    Jewel_Init();
    const Stage& stage = MatchManager::Instance().m_CSD;
    std::vector<Ref<Item>> gifts;
    for (std::size_t jewel = 0; jewel < m_ListJewel.size(); ++jewel) {
        // A jewel whose stage entry names no known item kind gives nothing, so there can be fewer
        // than four gifts.
        if (FindItemKind(stage.JewelTreeItem[jewel]) != nullptr) {
            const ColorType color = stage.JewelTreeItemColor[jewel];
            Item& gift = m_Board->CreateItem(stage.JewelTreeItem[jewel], IsRealColor(color) ? color : ColorType::Rnd);
            gift.GetNode().SetPosition(Nearer(m_ListJewel[jewel]->Position(), kGiftLift));
            gift.GetNode().SetScale(kGiftScale);
            Effects().ItemChangeEffect(gift.Position());
            gifts.emplace_back(gift);
        }
    }
    return gifts;
}

Routine JewelTreePanel::Co_Scatter(std::vector<Ref<Item>> gifts) {
    PlaySound("tm");
    co_await Seconds(kHangSeconds);

    const Cells targets = MatchManager::Instance().GetNormalItemBoards(static_cast<int>(gifts.size()));
    PlaySound("blockchange");
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Each target is held from take-off until its new piece is in place, so the two loops must
        // cover the same cells.
        targets[i]->Reserve();
        Fly(*gifts[i], *targets[i]);
    }
    co_await Seconds(kFlightSeconds);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i]->GenItem(gifts[i]->m_ItemType, gifts[i]->m_Color);
        targets[i]->Release();
        Effects().ItemChangeEffect(targets[i]->GetBoardPos());
    }
    PlaySound("tm");
    // The flying gifts are only for show, as GenItem has made the real pieces. This also clears
    // any gift that found no target.
    for (const Ref<Item>& gift : gifts) {
        gift->Destroy();
    }
}

} // namespace vessimor
