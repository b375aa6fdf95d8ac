/*
 * Walks a lizard along its road one cell at a time and shows the player where the road leads. Move
 * swaps the lizard with whatever stands ahead, animates both, settles both cells and then has
 * CheckGoal look for an exit there. ShowTrace turns the road panels into tiles linked by index and
 * passes them to the effect, whose callback makes the exit at the end tile wobble. LoadStart
 * repeats that trace on a timer.
 */
#include "pieces/routes/lizard_road.h"

#include "engine/match_services.h"
#include "pieces/creatures/lizard_item.h"
#include "pieces/piece_motion.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float SpinTime = 0.1F;        // before it sets off
constexpr float LizardLoadSpeed = 0.5F; // seconds a cell
constexpr float kFootfallTime = 0.2F;
constexpr float kLizardLift = 0.1F;
constexpr float kDuckScale = 0.5F;

constexpr float kExitDepth = 0.3F; // behind the lizard
constexpr float kHomeTime = 1;
constexpr float kRoadSeconds = 7; // between two showings of the road

bool BarsTheWay(const Board& cell) {
    // Another lizard bars the way as well, so two on one road do not trade places.
    return cell.IsDestoryPanelFixed() || cell.IsPanelFixed() || cell.IsPanelCage() || cell.Holds(ItemType::Lizard);
}

} // namespace

LizardLoadPanel* LizardLoadPanel::On(const Board* cell) {
    return cell == nullptr ? nullptr : static_cast<LizardLoadPanel*>(cell->GetSpecialPanel(PanelType::LizardLoad));
}

void LizardLoadPanel::Init(Board& board, const PanelData& data) {
    RoutePanel::Init(board, data);
    // Must follow the base Init, whose sprite and angle it replaces. A cap joins the road on one
    // side only: a start turns to its way out, an end to its way in.
    if (Route().Type != RouteType::Mid) {
        Picture().SetSprite("board/road_cap");
        Picture().GetNode().SetRotation(TurnTo(Route().Type == RouteType::Start ? Route().Dir_Out : Route().Dir_In));
    }
}

LizardLoadPanel* LizardLoadPanel::NextRoad() const {
    return Route().Type == RouteType::End ? nullptr : On(m_Board->Neighbour(Route().Dir_OutToSQR_DIR()));
}

Routine LizardLoadPanel::Move(Ref<LizardLoadPanel> road) {
    // The caller must pass a road that has a NextRoad and whose cell holds a LizardItem, because
    // both are used without a test.
    const Ref<LizardLoadPanel> next = road->NextRoad();
    const Ref<Board> from = road->m_Board;
    const Ref<Board> to = next->m_Board;
    if (BarsTheWay(*to)) {
        co_return;
    }
    const Ref<LizardItem> lizard = from->m_Item.As<LizardItem>();
    const Ref<Item> overtaken = to->m_Item;
    // The cells change hands before the first wait, so whatever reads the board during the walk
    // finds the lizard in its new cell.
    ExchangePieces(*from, *to);
    co_await Seconds(SpinTime);

    if (overtaken) {
        // After the exchange, the overtaken piece's m_Board is the cell that the lizard is
        // leaving.
        TweenLocalMove(overtaken->GetNode(), SeatOf(*overtaken->m_Board), LizardLoadSpeed).Play();
        TweenScale(overtaken->GetNode(), kDuckScale, LizardLoadSpeed / 2).Yoyo(2).Play();
    }
    lizard->Animation_Move(road->Route().Dir_OutToSQR_DIR(), LizardLoadSpeed);
    TweenLocalMove(lizard->GetNode(), Nearer(SeatOf(*to), kLizardLift), LizardLoadSpeed).Play();
    co_await Seconds(kFootfallTime);
    PlaySound("lizard1");
    // The rest of the walk: 0.2 s up to the footfall and 0.3 s here make up the 0.5 s of the
    // tweens.
    co_await Seconds(LizardLoadSpeed - kFootfallTime);

    // Faces the lizard along the next stretch, which may turn a corner.
    lizard->TurnChar(next->Route().Dir_OutToSQR_DIR());
    SettlePiece(*from);
    SettlePiece(*to);
    // Comes last, because the lizard may be taken off the cell here, and it should have finished
    // its walk by then.
    next->CheckGoal();
}

void LizardLoadPanel::CheckGoal() const {
    if (auto* exit = m_Board->m_LizardArrive.As<LizardArrivePanel>()) {
        exit->ArvAnim();
        m_Board->Take();
    }
}

void LizardLoadPanel::ShowTrace() {
    // Tile i stands for roads[i]. The callback keeps its own copy of this list, so the index it
    // gets back still means the same road if the board's list has changed by then.
    const Panels roads = *Board::m_ListLizardLoadPanel;
    std::vector<RoadTile> tiles;
    int start = -1;
    for (const Ref<Panel>& panel : roads) {
        const auto& road = static_cast<const LizardLoadPanel&>(*panel);
        // Only the first start found is traced; without one, start stays -1.
        if (start < 0 && road.Route().Type == RouteType::Start) {
            start = static_cast<int>(tiles.size());
        }
        // If roads[0] leads to roads[2], tile 0 gets 2 as its next. A road that leads nowhere is
        // not found and gets -1.
        const auto next = std::find(roads.begin(), roads.end(), road.NextRoad());
        tiles.push_back({road.m_Board->GetBoardPos(), next == roads.end() ? -1 : static_cast<int>(next - roads.begin()),
                         road.Route().Type == RouteType::End});
    }
    Effects().LizardLoadEffect(tiles, start, [roads](int end) {
        if (auto* exit = roads.at(end) ? roads[end]->m_Board->m_LizardArrive.As<LizardArrivePanel>() : nullptr) {
            exit->LoadEffect();
        }
    });
}

void LizardArrivePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Picture().SetSprite("board/lizard_exit");
    Picture().GetNode().SetLocalPosition({0, 0, kExitDepth});
    Picture().GetNode().SetRotation(0);
}

void LizardArrivePanel::LoadStart() {
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(Co_ShowRoad());
    }
}

Routine LizardArrivePanel::Co_ShowRoad() {
    // Has no end of its own and runs until the routine is stopped.
    for (;;) {
        LizardLoadPanel::ShowTrace();
        co_await Seconds(kRoadSeconds);
    }
}

void LizardArrivePanel::ArvAnim() {
    Node& home = Picture().GetNode();
    // CheckGoal takes the lizard off as soon as this has been started, so the picture waits a
    // second before it shows the lizard at home. Then it hops twice, by 0.3 and by 0.1.
    Sequence(*this)
        .Wait(kHomeTime)
        .Call([this] {
            Picture().SetSprite("board/lizard_home");
            Effects().ItemChangeEffect(m_Board->GetBoardPos());
        })
        .Append(TweenLocalMoveY(home, 0.3F, 0.3F).SetEase(Ease::OutCubic))
        .Wait(0.1F)
        .Append(TweenLocalMoveY(home, 0, 0.3F).SetEase(Ease::InCubic))
        .Wait(0.1F)
        .Append(TweenLocalMoveY(home, 0.1F, 0.15F).SetEase(Ease::OutCubic))
        .Append(TweenLocalMoveY(home, 0, 0.15F).SetEase(Ease::InCubic))
        .Play();
}

void LizardArrivePanel::LoadEffect() {
    constexpr float kDegrees = 10;
    constexpr float kSeconds = 0.1F;
    Node& exit = Picture().GetNode();
    // The first 10 degrees take 0.05 s and each swing of 20 takes 0.1 s, so the pace is an even
    // 200 degrees a second.
    Sequence(*this)
        .Append(TweenRotate(exit, kDegrees, kSeconds / 2).SetEase(Ease::Linear))
        .Append(TweenRotate(exit, -kDegrees, kSeconds).SetEase(Ease::Linear).Yoyo(3))
        .Append(TweenRotate(exit, 0, kSeconds / 2).SetEase(Ease::Linear))
        .Play();
}

} // namespace vessimor
