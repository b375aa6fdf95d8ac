/*
 * Turns one cell of a stage record into slots that can be edited, applies the rules for what may
 * share a cell, and turns it back. Read spreads the recorded layers over one slot per sort and
 * parses the belt and road data; Write rebuilds the record from them. In between, painting clears
 * or checks slots by the flags of each layer's kind, and erasing often puts a full tile or a
 * random piece back.
 */
#include "editor/grid/cell_content.h"

#include "core/kinds.h"

#include <algorithm>
#include <utility>

namespace vessimor {
namespace {

using enum PanelSort;

constexpr PanelComp kFullCell{PanelType::Default_Full, -1};
constexpr PanelComp kHole{PanelType::Default_Empty, -1};
constexpr ItemComp kAnyPiece{ItemType::Normal, ColorType::Rnd};

// A type that the game has no layer for forbids nothing.
bool Allows(PanelType type, bool PanelKind::*flag) {
    const PanelKind* kind = FindPanelKind(type);
    return kind == nullptr || kind->*flag;
}

// Slots without a layer pass, so any_of is needed to turn down a cell that has no layer at all.
bool AllLayersHave(const CellContent& cell, bool PanelKind::*flag) {
    const auto allows = [flag](const std::optional<PanelData>& layer) {
        return !layer || Allows(layer->paneltype, flag);
    };
    return std::ranges::all_of(cell.slots, allows) &&
           std::ranges::any_of(cell.slots, &std::optional<PanelData>::has_value);
}

} // namespace

CellContent CellContent::Read(const Stage& stage, int index) {
    CellContent cell;
    for (const PanelData& layer : stage.panels.at(index).listinfo) {
        cell.Slot(SlotOf(layer.paneltype)) = layer;
        if (IsRoute(layer.paneltype)) {
            cell.Route(layer.paneltype) = RouteInfo::FromJson(layer.addData);
        }
    }
    if (stage.items[index] != ItemType::None) {
        cell.item = {stage.items[index], stage.colors[index]};
    }
    cell.arrows = stage.DropDirs.at(index);
    return cell;
}

// Layers come out in slot order, whatever order was read. A cell without arrows is written with U,
// which Read then brings back as an arrow.
void CellContent::Write(Stage& stage, int index) const {
    stage.DropDirs.at(index) = DropComps();
    std::vector<PanelData>& layers = stage.panels[index].listinfo;
    layers.clear();
    for (const std::optional<PanelData>& layer : slots) {
        if (layer) {
            layers.push_back(*layer);
            layers.back().addData = IsRoute(layer->paneltype) ? Route(layer->paneltype).ToJson() : "";
        }
    }
    stage.items[index] = item ? item->m_ItemType : ItemType::None;
    stage.colors[index] = item ? item->m_ColorType : ColorType::None;
}

bool CellContent::Holds(PanelType type) const {
    const std::optional<PanelData>& layer = Slot(SlotOf(type));
    return layer && layer->paneltype == type;
}

void CellContent::SetPanel(const PanelComp& entry) {
    const PanelType type = entry.m_PanelType;
    MakeRoomFor(type);
    if (SlotOf(type) == Floor && !CheckBoardMission()) {
        return;
    }
    // A warp painted over a layer with the value 3 gets 3, and 0 in an empty slot; other types
    // start at 0.
    std::optional<PanelData>& slot = Slot(SlotOf(type));
    // Changing a warp's entry into its exit keeps its number.
    slot = PanelData{type, entry.Defence, slot && IsWarp(type) ? slot->value : 0};
    if (type == PanelType::Default_Full) {
        SetItem(kAnyPiece);
    }
}

// Removes what cannot share the cell with the new layer, then puts a full tile beneath. SetPanel
// overwrites that tile when the new layer belongs in the Default slot itself.
void CellContent::MakeRoomFor(PanelType type) {
    const bool wipes = type == PanelType::Creator_Empty || type == PanelType::Default_Empty || IsKindCreator(type);
    if (!Allows(type, &PanelKind::ItemExist)) {
        item.reset();
    }
    // A road on the floor is spared, which lets LayChain set the exit on the road's last cell.
    if (!Allows(type, &PanelKind::TogetherMission) && !Holds(PanelType::LizardLoad)) {
        Empty({Floor});
    }
    if (wipes) {
        Empty({Bottom, Floor, Under, Upper, Top});
    } else if (IsCake(type)) {
        Empty({Upper, Top});
    } else if (FirstQuarterOf(type) == PanelType::JewelTree_A) {
        Empty({Bottom, Floor, Upper, Top});
    }
    if (!Holds(PanelType::Default_Full)) {
        Slot(Default) = PanelData{kFullCell.m_PanelType, kFullCell.Defence};
    }
}

// Erases by the slot of the selected type, so another type in that slot goes too, except that a
// road goes only when it is the selected type.
void CellContent::DeletePanel(const PanelComp& entry) {
    const PanelType type = entry.m_PanelType;
    if (type == PanelType::Default_Full) {
        arrows.clear();
        SetPanel(kHole);
    } else if (SlotOf(type) == Default) {
        SetPanel(kFullCell);
    } else if (type == PanelType::LizardLoad) {
        DeleteRoad();
    } else if (SlotOf(type) != Floor || !Holds(PanelType::LizardLoad)) {
        Empty({SlotOf(type)});
    }
    // The erased type keeps pieces out, so the cell gets one now; SetItem still refuses if a
    // remaining layer forbids it.
    if (!Allows(type, &PanelKind::ItemExist)) {
        SetItem(kAnyPiece);
    }
}

void CellContent::DeleteRoad() {
    Empty({Floor});
    // Read before Top is emptied, since the exit is gone afterwards.
    const bool isExit = Holds(PanelType::LizardArrive);
    if (isExit) {
        Empty({Top});
    }
    if (isExit || (item && item->m_ItemType == ItemType::Lizard)) {
        SetItem(kAnyPiece);
    }
}

void CellContent::SetItem(const ItemComp& entry) {
    // A fish lives in its cage, which allows no other piece.
    if (CheckPossbleItem() || entry.m_ItemType == ItemType::Fish) {
        item = entry;
    }
}

void CellContent::DeleteItem(bool leaveEmpty) {
    // A cell that was already empty stays empty; only a removed piece is replaced by a random one.
    const std::optional<ItemComp> removed = std::exchange(item, std::nullopt);
    if (removed && removed->m_ItemType != ItemType::Fish && !leaveEmpty) {
        SetItem(kAnyPiece);
    }
}

void CellContent::SetDropDir(DROP_DIR side) {
    if (std::ranges::find(arrows, side) == arrows.end()) {
        arrows.push_back(side);
    }
}

std::vector<DROP_DIR> CellContent::DropComps() const {
    std::vector sides{DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L, DROP_DIR::List};
    // With L and D set the result is D, L; a side recorded twice comes out once.
    std::erase_if(sides, [this](DROP_DIR side) { return std::ranges::find(arrows, side) == arrows.end(); });
    return sides.empty() ? std::vector{DROP_DIR::U} : sides;
}

bool CellContent::CheckPossbleItem() const {
    return AllLayersHave(*this, &PanelKind::ItemExist);
}

bool CellContent::CheckBoardMission() const {
    return AllLayersHave(*this, &PanelKind::TogetherMission);
}

void CellContent::Empty(std::initializer_list<PanelSort> emptied) {
    for (const PanelSort slot : emptied) {
        Slot(slot).reset();
    }
}

} // namespace vessimor
