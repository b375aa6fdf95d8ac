// One cell of a conveyor belt. After every move the pieces advance a cell, and the last comes back in at the start.
#pragma once

#include "pieces/routes/route_panel.h"

namespace vessimor {

class Item;

class ConveyerBeltPanel : public RoutePanel {
public:
    ConveyerBeltPanel() : RoutePanel("board/belt_straight", "board/belt_corner") {}

    // Advances every belt that is whole.
    static Routine ConveyerBeltMove();

    void Init(Board& board, const PanelData& data) override;

private:
    void BuildLook() override;

    // The belt cell that hands its piece to this one; null where the belt is broken.
    ConveyerBeltPanel* Source() const;
    bool IsOnWholeBelt() const;
    void Receive(Item* piece);
    Item& SlideOut(const Item& piece) const;

    Ref<Node> m_Arrow;
    Ref<Node> m_Gate;
};

} // namespace vessimor
