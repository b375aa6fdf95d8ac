/*
 * Turns the route in a cell's data into a sprite, a flip and an angle.
 */
#include "pieces/routes/route_panel.h"

#include "scene/drawing/sprite_renderer.h"

namespace vessimor {

void RoutePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    m_Route = RouteInfo::FromJson(data.addData);
    // The corner picture bends one way only, so a route that bends the other way shows it flipped,
    // with a vertical scale of -1.
    const bool isMirrored = !m_Route.IsStraight() && Extensions::Next(m_Route.Dir_Out) != m_Route.Dir_In;
    Picture().SetSprite(m_Route.IsStraight() ? m_Straight : m_Corner);
    Picture().GetNode().SetScale({1, isMirrored ? -1 : 1});
    Picture().GetNode().SetRotation(TurnTo(m_Route.Dir_In));
}

Vec3 RoutePanel::StepTo(RouteDir side) {
    return {-DirectionOf(TurnTo(side)) * MatchDefine::BoardWidth, 0};
}

} // namespace vessimor
