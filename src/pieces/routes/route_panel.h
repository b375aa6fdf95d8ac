// What a conveyor belt and a lizard road have in common: a route through the cell, and a picture turned to fit it.
#pragma once

#include "core/route_info.h"
#include "engine/panels/panel.h"

namespace vessimor {

class RoutePanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;

    const RouteInfo& Route() const { return m_Route; }

protected:
    // Both pictures come in at the left, and the corner leaves at the bottom.
    RoutePanel(std::string_view straight, std::string_view corner) : m_Straight(straight), m_Corner(corner) {}

    // The turn, in degrees, that brings a picture's left side to that side.
    static float TurnTo(RouteDir side) { return -90.0F * static_cast<float>(side); }
    // From the centre of a cell to that of its neighbour.
    static Vec3 StepTo(RouteDir side);

private:
    std::string_view m_Straight;
    std::string_view m_Corner;
    RouteInfo m_Route;
};

} // namespace vessimor
