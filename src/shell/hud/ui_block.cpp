/*
 * Shades everything but the rows of the board that are in use. Build makes two dimmers on a hidden
 * panel; Place, run on enabling and on each update, turns the match's row counts into UI heights
 * through both cameras.
 */
#include "shell/hud/ui_block.h"

#include "engine/match/match_manager.h"
#include "scene/drawing/camera.h"
#include "ui/theme.h"

namespace vessimor {

UIBlock& UIBlock::Build(Node& parent, int depth, Camera& matchCamera) {
    Node& node = AddPanel(parent, "UI_Block", depth).GetNode();
    node.SetActive(false);
    auto& block = node.Add<UIBlock>();
    block.Top_spr = AddDimmer(node, "Top").GetNode();
    block.Bottom_spr = AddDimmer(node, "Bottom").GetNode();
    block.m_MatchCamera = matchCamera;
    return block;
}

void UIBlock::Place() const {
    constexpr float kCell = MatchDefine::BoardHeight;
    const MatchManager& match = MatchManager::Instance();
    const Ref<Camera> uiCamera = GetNode().FindInParents<Camera>();
    const auto onCanvas = [&](int rows) {
        // At 0 rows the line lies half a cell above the field's origin, and each further row
        // lowers it by a whole cell.
        const float y = match.GameField->Position().y + kCell / 2 - kCell * static_cast<float>(rows);
        return uiCamera->PointOver(*m_MatchCamera, {0, y}).y;
    };
    const float halfShade = uiCamera->ViewSize().y / 2;
    // Half a view height is added because a shade is placed by its middle, so its near edge meets
    // the board line.
    Top_spr->SetPosition({0, onCanvas(match.TopEmptyCnt) + halfShade, 0});
    Bottom_spr->SetPosition({0, onCanvas(MatchDefine::MaxY - match.BottomEmptyCnt) - halfShade, 0});
}

} // namespace vessimor
