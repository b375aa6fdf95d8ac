/*
 * Moves the pieces of every unbroken belt on by one cell. Each belt cell looks backwards for the
 * cell that feeds it, and a start is fed by the end with the same WaropIndex, which closes the
 * belt into a loop. ConveyerBeltMove notes all deliveries, hands the pieces over, waits for the
 * slides and then settles the cells. A piece that goes from end to start is seen twice on the way,
 * as a likeness sliding out and as itself fading in.
 */
#include "pieces/routes/conveyer_belt_panel.h"

#include "engine/match_services.h"
#include "pieces/creatures/jelly_mon.h"
#include "pieces/piece_motion.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

constexpr float ConveyerBeltSpeed = 1.2F; // world units a second
constexpr Ease ConveyerBeltEase = Ease::InOutQuad;
// The time to cross one cell, shared by the tweens and by the wait in ConveyerBeltMove, so that no
// cell is settled in mid-slide.
constexpr float kSlideSeconds = MatchDefine::BoardWidth / ConveyerBeltSpeed;

constexpr float kGateDepth = -0.4F; // over the pieces
// The arrow stands where the pieces leave a gap between them.
constexpr float kArrowReach = 0.44F;
constexpr float kArrowDepth = -0.01F;
constexpr float kArrowScale = 0.7F;

void Slide(Item& piece, Vec3 to) {
    TweenLocalMove(piece.GetNode(), to, kSlideSeconds).SetEase(ConveyerBeltEase).Play();
}

} // namespace

void ConveyerBeltPanel::BuildLook() {
    m_Arrow = AddSprite(GetNode(), "Arrow", "board/belt_arrow").GetNode();
    m_Arrow->SetScale(kArrowScale);
    m_Gate = AddSprite(GetNode(), "Gate", "board/belt_gate").GetNode();
}

void ConveyerBeltPanel::Init(Board& board, const PanelData& data) {
    RoutePanel::Init(board, data);
    const RouteInfo& route = Route();
    m_Arrow->SetActive(route.Type != RouteType::End);
    m_Arrow->SetLocalPosition({Vec2(StepTo(route.Dir_Out)) * kArrowReach, kArrowDepth});
    m_Arrow->SetRotation(TurnTo(route.Dir_Out) + 180);

    // A start is open where pieces come in, an end where they leave. In a middle cell the gate is
    // hidden, so the side does not matter.
    const RouteDir openSide = route.Type == RouteType::Start ? route.Dir_In : route.Dir_Out;
    m_Gate->SetActive(route.Type != RouteType::Mid);
    // Half a step from the centre is the edge of the cell.
    m_Gate->SetLocalPosition({Vec2(StepTo(openSide)) / 2.0F, kGateDepth});
    m_Gate->SetRotation(TurnTo(openSide));
}

ConveyerBeltPanel* ConveyerBeltPanel::Source() const {
    if (Route().Type != RouteType::Start) {
        const Board* cell = m_Board->Neighbour(Route().Dir_InToSQR_DIR());
        return cell == nullptr ? nullptr
                               : static_cast<ConveyerBeltPanel*>(cell->GetSpecialPanel(PanelType::ConveyerBelt));
    }
    // Stays null if no end has this WaropIndex, and the belt then counts as broken.
    ConveyerBeltPanel* end = nullptr;
    for (const Ref<Panel>& panel : *Board::m_ListConveyerBeltPanel) {
        auto& belt = static_cast<ConveyerBeltPanel&>(*panel);
        if (belt.Route().Type == RouteType::End && belt.Route().WaropIndex == Route().WaropIndex) {
            end = &belt;
        }
    }
    return end;
}

// Only a loop that is open all the way round can move without losing a piece or doubling one.
bool ConveyerBeltPanel::IsOnWholeBelt() const {
    const ConveyerBeltPanel* belt = Source();
    // Walks backwards until it is at this cell again: in a loop of 4 cells that happens at steps =
    // 3. The limit stops a walk that has entered a loop without this cell, which would otherwise
    // go round for ever.
    for (int steps = 0; belt != nullptr && belt->m_Board->IsPanelItemExist() && steps < kCellCount; ++steps) {
        if (belt == this) {
            return true;
        }
        belt = belt->Source();
    }
    return false;
}

Routine ConveyerBeltPanel::ConveyerBeltMove() {
    // Every piece is noted before any moves, so the order of the cells does not matter.
    std::vector<std::pair<Ref<ConveyerBeltPanel>, Ref<Item>>> deliveries;
    for (const Ref<Panel>& panel : *Board::m_ListConveyerBeltPanel) {
        if (auto& belt = static_cast<ConveyerBeltPanel&>(*panel); belt.IsOnWholeBelt()) {
            // Source() cannot be null here, since the walk has just passed through it. The piece
            // can be: an empty cell hands on its emptiness.
            deliveries.emplace_back(belt, belt.Source()->m_Board->m_Item);
        }
    }
    if (deliveries.empty()) {
        co_return;
    }

    std::vector<Ref<Item>> leaving;
    for (const auto& [belt, piece] : deliveries) {
        if (piece && belt->Route().Type == RouteType::Start) {
            leaving.emplace_back(belt->Source()->SlideOut(*piece));
        }
        // A null piece is delivered too, or the cell would keep a piece that has already moved on.
        belt->Receive(piece.Get());
    }
    co_await Seconds(kSlideSeconds);
    for (const Ref<Item>& likeness : leaving) {
        likeness->Destroy();
    }
    for (const auto& delivery : deliveries) {
        SettlePiece(*delivery.first->m_Board);
    }
}

void ConveyerBeltPanel::Receive(Item* piece) {
    m_Board->m_Item = piece;
    if (piece == nullptr) {
        return;
    }
    piece->m_Board = m_Board;
    // The cell and its piece are already linked, so the rules hold without the slide, and
    // SettlePiece puts the piece in place at the end.
    if (!ShowsDecoration()) {
        return;
    }
    if (Route().Type == RouteType::Start) {
        // The piece may come from the far end of the belt, so it is first set one step outside the
        // start and slides in from there.
        piece->GetNode().SetLocalPosition(SeatOf(*m_Board) + StepTo(Route().Dir_In));
        piece->GetNode().SetAlpha(0);
        TweenAlpha(piece->GetNode(), 1, kSlideSeconds).SetEase(Ease::InCubic).Play();
    }
    Slide(*piece, SeatOf(*m_Board));
}

// The piece itself goes round to the start, so that it keeps all it carries; a likeness of it leaves by the gate.
Item& ConveyerBeltPanel::SlideOut(const Item& piece) const {
    Item& likeness = m_Board->CreateItem(piece.m_ItemType, piece.m_Color);
    likeness.Init(*m_Board, piece.m_Color, piece.m_Value, true);
    // The eaten count is not among the arguments of Init, so it is copied separately.
    if (const auto* monster = dynamic_cast<const JellyMon*>(&piece)) {
        static_cast<JellyMon&>(likeness).CopyJellyMon(monster->EatenCount());
    }
    Slide(likeness, SeatOf(*m_Board) + StepTo(Route().Dir_Out));
    TweenAlpha(likeness.GetNode(), 0, kSlideSeconds).Play();
    return likeness;
}

} // namespace vessimor
