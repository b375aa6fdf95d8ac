// What one cell of the edited stage holds, and the rules for what may share a cell.
#pragma once

#include "core/route_info.h"
#include "core/shapes.h"
#include "core/stage.h"
#include "editor/palette/comp.h"

namespace vessimor {

struct CellContent {
    static CellContent Read(const Stage& stage, int index);
    void Write(Stage& stage, int index) const;

    std::optional<PanelData>& Slot(PanelSort slot) { return slots.at(static_cast<std::size_t>(slot)); }
    const std::optional<PanelData>& Slot(PanelSort slot) const { return slots.at(static_cast<std::size_t>(slot)); }
    bool Holds(PanelType type) const;

    // The record of the belt or of the road, by its layer's type. A cell has both whether or not it holds the layer.
    RouteInfo& Route(PanelType type) { return type == PanelType::ConveyerBelt ? m_ConveyerBeltInfo : m_LizardLoadInfo; }
    const RouteInfo& Route(PanelType type) const {
        return type == PanelType::ConveyerBelt ? m_ConveyerBeltInfo : m_LizardLoadInfo;
    }

    // Each makes room by removing what cannot stay, or changes nothing when the cell refuses.
    void SetPanel(const PanelComp& entry);
    void DeletePanel(const PanelComp& entry);
    void SetItem(const ItemComp& entry);
    void DeleteItem(bool leaveEmpty);

    void SetDropDir(DROP_DIR side);
    // The arrows in a fixed order; a cell without any is fed from above.
    std::vector<DROP_DIR> DropComps() const;

    // The cell has a layer, and all its layers allow a piece, or a floor.
    bool CheckPossbleItem() const;
    bool CheckBoardMission() const;

    std::array<std::optional<PanelData>, kSlotCount> slots;
    std::optional<ItemComp> item;
    std::vector<DROP_DIR> arrows;
    ConveyerBeltInfo m_ConveyerBeltInfo;
    LizardLoadInfo m_LizardLoadInfo;

private:
    void Empty(std::initializer_list<PanelSort> emptied);
    void MakeRoomFor(PanelType type);
    void DeleteRoad();
};

} // namespace vessimor
