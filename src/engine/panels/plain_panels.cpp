/*
 * Dresses two kinds of panel as a cell is set up: a tile shaded by its cell's place, and a hopper
 * turned to the cell's drop direction, whose handle can be cranked.
 */
#include "engine/panels/plain_panels.h"

#include "engine/board/board.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// Some layers are deeper than the tile by their type, and must still show.
constexpr float kTileSetBack = 0.5F;

constexpr float kHopperOffset = 0.14F;
constexpr Vec2 kHandlePosition{0.3F, 0.04F};
constexpr float kCrankSeconds = 0.5F;

} // namespace

void DefaultPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    // Cells side by side differ by one in the sum, so their shades alternate: (2, 3) gives 5 and
    // is dark.
    Picture().SetSprite((board.X + board.Y) % 2 == 0 ? "board/tile_light" : "board/tile_dark");
    Picture().GetNode().SetLocalPosition({0, 0, kTileSetBack});
}

void CreatorPanel::BuildLook() {
    Picture().GetNode().SetLocalXY({0, -kHopperOffset});
    m_Handle = AddSprite(Picture().GetNode(), "Handle", "board/creator_handle", kHandlePosition).GetNode();
}

void CreatorPanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    GetNode().SetRotation(board.DropRotation());
    m_Handle->SetRotation(0);
}

void CreatorPanel::AddAction() {
    // A spin still under way is ended first, so that each turn starts from 0.
    KillTweens(*m_Handle);
    m_Handle->SetRotation(0);
    TweenSpin(*m_Handle, -360, kCrankSeconds).SetEase(Ease::OutQuart).Play();
}

} // namespace vessimor
