/*
 * Handles the pointer on one grid cell and keeps the cell's content in step with the stage record.
 * A press or drag leads to Paint or Erase, which mostly change m_Content by the selected palette
 * entry; SaveCopyData then writes it to the record and redraws. The pressed state and the list of
 * cells in the stroke are shared by all cells, so that EventPointerUp can join the stroke into a
 * belt or road. Reset has to run before a cell is edited, or the write would replace the recorded
 * cell with an empty one.
 */
#include "editor/grid/e_board.h"

#include "editor/editor_manager.h"
#include "editor/grid/cell_view.h"

#include <algorithm>

namespace vessimor {
namespace {

IVec2 PlaceOf(int index) {
    return {index % MatchDefine::MaxX, index / MatchDefine::MaxX};
}

EBoard& CellAt(int index) {
    return *Ref<EBoard>(EditorManager::Get().GetEBoard(index));
}

// Where a chain's first or last cell is open.
RouteDir& FreeSide(RouteInfo& route) {
    // Means something only for a Start or an End; a Mid also yields Dir_Out, so callers check the
    // type.
    return route.Type == RouteType::Start ? route.Dir_In : route.Dir_Out;
}

} // namespace

EBoard::EBoard(int index) : PointerTarget(Vec2{kSize}), INDEX(index) {
    SetTakesSecondary(true);
    OnPress.Subscribe(*this, [this](const PointerEvent& event) { EventPointerDown(event); });
    OnEnter.Subscribe(*this, [this](const PointerEvent& event) { EventPointerEnter(event); });
    OnRelease.Subscribe(*this, [](const PointerEvent&) { EventPointerUp(); });
    OnWheel.Subscribe(*this, [this](const PointerEvent& event) { EventWheel(event.wheel); });
}

void EBoard::Reset(bool withoutArrows) {
    m_Content = CellContent::Read(EditorManager::Get().Record(), INDEX);
    // Cleared in memory only; the record keeps its arrows until the cell is next saved.
    if (withoutArrows) {
        m_Content.arrows.clear();
    }
    Redraw();
}

// Whether arrows show depends on the selected entry, so a new selection needs a redraw.
void EBoard::Redraw() const {
    EditorManager& editor = EditorManager::Get();
    const std::vector<int>& focus = editor.Record().focus;
    DrawCell(GetNode(), m_Content,
             {.index = INDEX,
              .focused = std::ranges::find(focus, INDEX) != focus.end(),
              .showsArrows = std::holds_alternative<DropComp>(editor.SelectComp())});
}

// Gives the side of c that faces o. Rows grow downwards, so a negative y means Top. If the cells
// differ in both directions, x decides.
RouteDir EBoard::GeDirOtherBoard(int c, int o) {
    const IVec2 way = PlaceOf(o) - PlaceOf(c);
    if (way.x != 0) {
        return way.x < 0 ? RouteDir::Left : RouteDir::Right;
    }
    return way.y < 0 ? RouteDir::Top : RouteDir::Bottom;
}

bool EBoard::IsArroundBoard(int c, int o) {
    const IVec2 way = PlaceOf(o) - PlaceOf(c);
    // Working in columns and rows keeps a row's last cell apart from the next row's first, though
    // their indices differ by 1.
    return std::abs(way.x) + std::abs(way.y) == 1;
}

void EBoard::EventPointerDown(const PointerEvent& event) {
    isDown = true;
    // The pointer is usually in the cell before the press, so without this call the first cell of
    // a stroke would stay unpainted.
    EventPointerEnter(event);
}

void EBoard::EventPointerEnter(const PointerEvent& event) {
    if (!*isDown) {
        return;
    }
    if (event.secondary) {
        Erase();
        return;
    }
    // A stroke over 4, 5, 4 is kept as 4, 5, so a chain passes each cell once.
    if (std::ranges::find(*List_EBoard, INDEX) == List_EBoard->end()) {
        List_EBoard->push_back(INDEX);
    }
    Paint();
}

void EBoard::EventPointerUp() {
    isDown = false;
    const std::vector<int> cells = std::exchange(*List_EBoard, {});
    const auto* entry = std::get_if<PanelComp>(&EditorManager::Get().SelectComp());
    if (entry != nullptr && IsRoute(entry->m_PanelType) && cells.size() > 1) {
        LayChain(entry->m_PanelType, cells);
    }
}

void EBoard::EventWheel(float notches) {
    if (EditorManager::IsControlHeld()) {
        if (auto& top = m_Content.Slot(PanelSort::Top); top && IsWarp(top->paneltype)) {
            top->value = std::max(0, top->value + (notches < 0 ? -1 : 1));
            SaveCopyData();
        }
        // Leaves even without a warp, so the wheel does not turn a chain's end while Ctrl is held.
        return;
    }
    for (const PanelType type : {PanelType::ConveyerBelt, PanelType::LizardLoad}) {
        if (m_Content.Holds(type) && m_Content.Route(type).Type != RouteType::Mid) {
            RouteDir& side = FreeSide(m_Content.Route(type));
            side = notches < 0 ? Extensions::Next(side) : Extensions::Before(side);
            UpdateRoute(type);
        }
    }
}

void EBoard::Paint() {
    const Comp& entry = EditorManager::Get().SelectComp();
    if (const auto* panel = std::get_if<PanelComp>(&entry)) {
        SetPanel_Click(*panel);
    } else if (const auto* item = std::get_if<ItemComp>(&entry)) {
        m_Content.SetItem(*item);
        SaveCopyData();
    } else if (const auto* drop = std::get_if<DropComp>(&entry)) {
        m_Content.SetDropDir(drop->m_DropDir);
        SaveCopyData();
    } else {
        SetFocus(true);
    }
}

void EBoard::Erase() {
    const Comp& entry = EditorManager::Get().SelectComp();
    if (std::holds_alternative<EtcComp>(entry)) {
        SetFocus(false);
        return;
    }
    if (const auto* panel = std::get_if<PanelComp>(&entry)) {
        m_Content.DeletePanel(*panel);
    } else if (std::holds_alternative<ItemComp>(entry)) {
        m_Content.DeleteItem(EditorManager::IsControlHeld());
    } else {
        m_Content.arrows.clear();
    }
    SaveCopyData();
}

void EBoard::SetPanel_Click(const PanelComp& entry) {
    if (entry.m_PanelType == PanelType::Stele) {
        SetStele(entry);
        return;
    }
    SetPanel(entry);
    if (FirstQuarterOf(entry.m_PanelType) != entry.m_PanelType) {
        return;
    }
    // The other quarters lie to the right, below and diagonally below, and their types follow the
    // first one's value: quarter 3 is one column and one row on. Those beyond the edge are left
    // out.
    for (int quarter = 1; quarter < 4; ++quarter) {
        const IVec2 place = PlaceOf(INDEX) + IVec2{quarter % 2, quarter / 2};
        if (IsOnBoard(place.x, place.y)) {
            const auto type = static_cast<PanelType>(static_cast<int>(entry.m_PanelType) + quarter);
            CellAt(CellIndex(place.x, place.y)).SetPanel({type, entry.Defence});
        }
    }
}

void EBoard::SetPanel(const PanelComp& entry) {
    m_Content.SetPanel(entry);
    SaveCopyData();
}

void EBoard::SetStele(const PanelComp& entry) const {
    const std::vector<int> cells = SteleCells(INDEX, entry.Defence);
    // All cells are checked before the first is changed, so a stele is not laid in part over
    // another one.
    if (std::ranges::any_of(cells, [](int cell) { return CellAt(cell).m_Content.Holds(PanelType::Stele); })) {
        return;
    }
    for (const int index : cells) {
        EBoard& cell = CellAt(index);
        cell.m_Content.SetPanel(entry);
        // SetPanel has made room but leaves the value at 0; DrawStele needs the painted cell's
        // index there.
        cell.m_Content.Slot(PanelSort::Bottom) = PanelData{entry.m_PanelType, entry.Defence, INDEX};
        cell.SaveCopyData();
    }
}

void EBoard::SetFocus(bool focused) const {
    std::vector<int>& focus = EditorManager::Get().Record().focus;
    if (!focused) {
        std::erase(focus, INDEX);
    } else if (std::ranges::find(focus, INDEX) == focus.end()) {
        focus.push_back(INDEX);
    }
    Redraw();
}

void EBoard::LayChain(PanelType type, const std::vector<int>& cells) {
    const bool isRoad = type == PanelType::LizardLoad;
    // These two changes reach the record through UpdateRoute in the loop below, which saves each
    // cell of the chain.
    if (isRoad) {
        CellAt(cells.front()).m_Content.SetItem({ItemType::Lizard, ColorType::None});
        CellAt(cells.back()).m_Content.SetPanel({PanelType::LizardArrive, -1});
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // WaropIndex names the chain by its first cell. A belt over 0, 1, 2 in one row gives
        // Start, Mid, End, each from Left to Right; its two outer sides are these defaults.
        RouteInfo route{
            .Type = RouteType::Mid, .Dir_In = RouteDir::Left, .Dir_Out = RouteDir::Right, .WaropIndex = cells.front()};
        if (i + 1 < cells.size()) {
            route.Dir_Out = GeDirOtherBoard(cells[i], cells[i + 1]);
        } else {
            route.Type = RouteType::End;
        }
        if (i > 0) {
            route.Dir_In = GeDirOtherBoard(cells[i], cells[i - 1]);
        } else {
            route.Type = RouteType::Start;
            // A road is not entered at its first cell, so both sides point along the road.
            route.Dir_In = isRoad ? route.Dir_Out : route.Dir_In;
        }
        CellAt(cells[i]).m_Content.Route(type) = route;
        CellAt(cells[i]).UpdateRoute(type);
    }
}

// A chain whose two ends are neighbours and face each other becomes a loop, with no ends.
void EBoard::UpdateRoute(PanelType type) {
    RouteInfo& own = m_Content.Route(type);
    for (int index = 0; index < kCellCount && own.Type != RouteType::Mid; ++index) {
        EBoard& cell = CellAt(index);
        RouteInfo& other = cell.m_Content.Route(type);
        // The other end has the same first cell and the opposite type, which also rules out this
        // cell itself.
        const bool isOtherEnd = cell.m_Content.Holds(type) && other.WaropIndex == own.WaropIndex &&
                                other.Type != RouteType::Mid && other.Type != own.Type;
        if (isOtherEnd && IsArroundBoard(INDEX, index) && FreeSide(own) == GeDirOtherBoard(INDEX, index) &&
            FreeSide(other) == GeDirOtherBoard(index, INDEX)) {
            // In rows of 9, a belt over 0, 1, 10, 9 closes once 0 is open to Bottom and 9 to Top.
            // Becoming Mid also ends the search.
            own.Type = other.Type = RouteType::Mid;
            cell.SaveCopyData();
        }
    }
    SaveCopyData();
}

void EBoard::SaveCopyData() const {
    m_Content.Write(EditorManager::Get().Record(), INDEX);
    Redraw();
}

} // namespace vessimor
