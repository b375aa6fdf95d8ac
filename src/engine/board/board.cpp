/*
 * Sets a cell up for a stage, finds the cells around it, puts pieces in and takes them out, and
 * passes pointer events on to the piece. Build comes first, because Init already uses the feed
 * arrow that it makes; Init then runs for each stage and clears what the last one left. The walks
 * and areas all reach other cells through MatchManager by grid position, with y growing downwards.
 * Presses, drags and releases reach the piece only while the match waits for a move.
 */
#include "engine/board/board.h"

#include "core/object_pool.h"
#include "engine/dressing/gravity_displayer.h"
#include "engine/items/item_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "scene/input/pointer_target.h"

namespace vessimor {
namespace {

// By SQR_DIR.
constexpr IVec2 kSteps[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

} // namespace

// Looks up the negated step, whose place in the table is the direction: TOP is (0, -1), its
// negation (0, 1) stands at 2, and that is BOTTOM. NONE gives NONE.
SQR_DIR Opposite(SQR_DIR dir) {
    return static_cast<SQR_DIR>(std::ranges::find(kSteps, -kSteps[static_cast<int>(dir)]) - kSteps);
}

Board::Board(MatchManager& match) : MatchMgr(match) {}

void Board::Build() {
    m_GravityDisplayer = GravityDisplayer::Build(*this);
    auto& target = GetNode().Add<PointerTarget>(Vec2{MatchDefine::BoardWidth, MatchDefine::BoardHeight});
    target.OnPress.Subscribe(*this, [this](const PointerEvent&) { OnPressed(); });
    target.OnEnter.Subscribe(*this, [this](const PointerEvent&) { OnEntered(); });
    target.OnRelease.Subscribe(*this, [this](const PointerEvent&) { OnReleased(); });
}

void Board::Init(int x, int y, const Stage& stage) {
    X = x;
    Y = y;
    GetNode().SetLocalPosition(
        {static_cast<float>(x) * MatchDefine::BoardWidth, static_cast<float>(-y) * MatchDefine::BoardHeight, 0});
    // Routines and calls of the last stage must end before the state is reset, or they would go on
    // to change the new one. Those cut short never lower their counters, which is why these are
    // set to 0 below.
    StopAllRoutines();
    CancelAllCalls();
    SetPop(0);
    m_GravityDisplayer->Disable();

    PossibleDrop_Dirs = stage.DropDirs.at(Index());
    // List is a mark and not a side, so it moves into the flag: {U, List} leaves {U} and true. At
    // least one real side must remain, because Drop_Dir reads the first.
    isListDrop = std::erase(PossibleDrop_Dirs, DROP_DIR::List) > 0;
    SeleteDropIndex = 0;
    m_PrefersRight = RulesRandom().Range(0, 2) == 1;

    // Also clears m_DropAnim, which is therefore missing from the resets below.
    ItemDestroy();
    m_ListPanel.insert(m_ListPanel.end(), m_SpecialPanels.begin(), m_SpecialPanels.end());
    m_ListPanel.push_back(m_DefaultPanel);
    // The exchange empties the member before the first panel goes back to the pool, so the cell
    // never lists a panel that it has given up. The tile may be null, hence the check.
    for (const Ref<Panel>& panel : std::exchange(m_ListPanel, {})) {
        if (panel) {
            Pool().Restore(panel->GetNode());
        }
    }
    m_SpecialPanels.clear();
    m_DefaultPanel = m_LizardArrive = nullptr;
    m_WarpInBoard = m_WarpOutBoard = nullptr;
    m_IsWarpInBoard = m_IsWarpOutBoard = false;

    m_ItemBrusting = m_PanelBrusting = m_MatchingCheck = m_isMatchBrust = m_Refilling = false;
    m_ItemScoreDelay = m_PanelScoreDelay = ScoreShowing = false;
    m_PanelBrusting_Ctn = m_PendingWaits = m_BrustScore = 0;
    m_NextItemType = ItemType::None;
}

Board* Board::Neighbour(SQR_DIR dir) const {
    const IVec2 step = kSteps[static_cast<int>(dir)];
    // The step of NONE is (0, 0), which would make the cell its own neighbour; null also ends a
    // walk in GetBoardDir after one cell.
    return dir == SQR_DIR::NONE ? nullptr : MatchMgr->GetBoard(X + step.x, Y + step.y);
}

Board* Board::Neighbour(DROP_DIR side) const {
    return side == DROP_DIR::List ? nullptr : Neighbour(kSides.at(static_cast<int>(side)));
}

Cells Board::GetBoardDir(SQR_DIR dir, int rimit) {
    Cells line;
    // The cell itself comes first and counts towards the limit, so a rimit of 3 gives it and two
    // more.
    for (Board* cell = this; cell != nullptr && (rimit <= 0 || std::ssize(line) < rimit); cell = cell->Neighbour(dir)) {
        line.emplace_back(cell);
    }
    return line;
}

Cells Board::CellsWithin(IVec2 min, IVec2 max, bool onlyboundary) const {
    Cells cells;
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            // The boundary is that of the full rectangle, even where this hangs over the edge.
            // Around (0, 0) with range 1 it leaves (1, 0), (0, 1) and (1, 1).
            if (IsOnBoard(x, y) && (!onlyboundary || x == min.x || x == max.x || y == min.y || y == max.y)) {
                cells.emplace_back(MatchMgr->GetBoard(x, y));
            }
        }
    }
    return cells;
}

Cells Board::GetBoardAround(int range, bool onlyboundary) const {
    return CellsWithin({X - range, Y - range}, {X + range, Y + range}, onlyboundary);
}

Cells Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    // Range 0 is the block itself, 4 cells; range 1 is 4 by 4, with 12 on its boundary.
    return CellsWithin({X - range, Y - range}, {X + range + 1, Y + range + 1}, onlyboundary);
}

Item* Board::GenItem(ItemType type, ColorType color, NewItem how) {
    Item* item = ItemManager::Instance().CreateItem(type);
    if (item == nullptr) {
        return nullptr;
    }
    if (m_Item) {
        // A bear that leaves was not caught, and a time bomb that is built over was not defused.
        if (!Holds(type == ItemType::Normal ? ItemType::JellyBear : ItemType::TimeBomb)) {
            // Only two cases skip the goal: a jelly bear that gives way to a plain piece, and a
            // time bomb that gives way to anything but a plain piece.
            m_Item->MissionApply();
        }
        ItemDestroy();
    }

    // Has to follow ItemDestroy, which would otherwise destroy the new piece.
    m_Item = item;
    item->GetNode().SetLocalPosition(GetNode().LocalPosition() +
                                     GetDropVector() * (how.falling ? MatchDefine::BoardWidth : 0));
    item->Init(*this, item->Kind().HasColor() ? color : ColorType::None, how.value, how.copy);
    if (how.falling) {
        item->PlayCreateAnim();
    }
    if (how.score) {
        MatchMgr->ScoreTextShow(item->Kind().CreateScore);
    }
    return item;
}

Item& Board::CreateItem(ItemType type, ColorType color) {
    // The result is used without a check, so the kind must be one that can be made; GenItem is the
    // one that copes with null.
    const Ref<Item> item = ItemManager::Instance().CreateItem(type);
    item->GetNode().SetLocalPosition(GetNode().LocalPosition());
    item->Init(*this, item->Kind().HasColor() ? color : ColorType::None, 0, false);
    return *item;
}

void Board::ItemDestroy() {
    // The cell is already empty while the piece is being destroyed.
    if (const Ref<Item> item = std::exchange(m_Item, nullptr)) {
        item->Destroy();
    }
    m_DropAnim = false;
}

void Board::ItemShake(Vec2 blast) const {
    if (IsNowItemSwitch() && !m_ItemBrusting) {
        m_Item->ShakeEvent(blast);
    }
}

bool Board::IsBusy() const {
    // Whatever raises one of these counters must lower it again, or the turn waits forever.
    return !IsItemSettled() || m_PanelBrusting_Ctn > 0 || m_PendingWaits > 0 || ScoreShowing;
}

void Board::OnPressed() {
    if (!MatchMgr->IsWaitingForMove()) {
        return;
    }
    if (MatchMgr->m_TouchState != TouchState::CashItemUse) {
        if (m_Item) {
            // The piece gets the press in every touch state but CashItemUse. In that state the
            // cell itself is the target, and one with a bare tile and no piece is ignored.
            m_Item->OnMouseDown();
        }
    } else if (m_Item || (m_DefaultPanel && !m_ListPanel.empty())) {
        MatchMgr->Host.hud.CashItemUse(*this);
    }
}

void Board::OnEntered() const {
    if (m_Item && MatchMgr->IsWaitingForMove()) {
        m_Item->OnMouseEnter();
    }
}

void Board::OnReleased() const {
    // Whatever the board is doing by now, the press is over.
    Item::SwitchStart = false;
    if (m_Item && MatchMgr->IsWaitingForMove()) {
        m_Item->OnMouseUp();
    }
}

} // namespace vessimor
