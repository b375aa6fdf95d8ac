/*
 * Makes canvases and panels and places nodes by the size of the canvas above them. Anchors and
 * stretches subscribe to the world's resize event and work themselves out again from CanvasRect,
 * so they need a camera among their parents while active. A grid does not follow changes:
 * Reposition has to be called after cells are added, removed or switched.
 */
#include "ui/layout.h"

#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/input/pointer_target.h"
#include "scene/world.h"

#include <algorithm>

namespace vessimor {

Camera& AddCanvas(Node& parent, Vec2 size) {
    constexpr int kAboveOtherCameras = 10;
    Node& canvas = parent.AddChild("UI Root");
    canvas.SetLayer(Layer::UI);
    return canvas.Add<Camera>(size, std::initializer_list<Layer>{Layer::UI}, kAboveOtherCameras);
}

Rect CanvasRect(const Node& node) {
    return Ref<Camera>(node.FindInParents<Camera>())->ViewRect();
}

DrawGroup& AddPanel(Node& parent, std::string name, int depth) {
    auto& panel = parent.AddChild(std::move(name)).Add<DrawGroup>();
    panel.SetDepth(depth);
    return panel;
}

void UIAnchor::SetOffset(Vec2 offset) {
    m_Offset = offset;
    Place();
}

void UIAnchor::SetRelativeOffset(Vec2 offset) {
    m_RelativeOffset = offset;
    Place();
}

void UIAnchor::OnCreate() {
    World::Current().OnResized.Subscribe(*this, [this] { Place(); });
}

// One that is switched off, or parked outside any canvas, waits until it is shown again.
void UIAnchor::Place() const {
    if (IsActiveAndEnabled()) {
        // Local positions count from the canvas's middle, hence the subtraction. A side 0.5 to the
        // right of kMiddle on a canvas 720 wide gives x 360, and the offset is added unscaled.
        GetNode().SetLocalXY((m_Side + m_RelativeOffset - kMiddle) * CanvasRect(GetNode()).Size() + m_Offset);
    }
}

Node& AddAnchor(Node& parent, std::string name, Vec2 side, Vec2 offset) {
    return parent.AddChild(std::move(name)).Add<UIAnchor>(side, offset).GetNode();
}

void UIStretch::OnCreate() {
    World::Current().OnResized.Subscribe(*this, [this] { Fit(); });
}

void UIStretch::Fit() const {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A share of 1 with 20 extra on a canvas 720 wide gives 740.
    const Vec2 size = CanvasRect(GetNode()).Size() * m_Share + m_Extra;
    if (auto* sprite = GetNode().TryGet<SpriteRenderer>()) {
        sprite->SetSize(size);
    }
    if (auto* target = GetNode().TryGet<PointerTarget>()) {
        target->SetArea(Rect::Around({0, 0}, size));
    }
}

void UIGrid::Reposition() const {
    std::vector<Node*> cells = GetNode().Children();
    // Cells switched off take no place, so the rest close up.
    std::erase_if(cells, [](const Node* cell) { return !cell->IsActive(); });
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells in 3 columns make 3 rows.
    const int rows = (count + m_Columns - 1) / m_Columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / m_Columns;
        // Each row has its own width, so a short last row is aligned by the pivot too. Of those 7
        // cells the last stands alone, and with kMiddle as the pivot its x is 0.
        const Vec2 block(std::min(m_Columns, count - row * m_Columns), rows);
        // Rows fill from the top while y grows upwards, so the first of 3 rows gets y 2.
        const Vec2 fromBottomLeft(i % m_Columns, rows - 1 - row);
        cells[i]->SetLocalXY((fromBottomLeft + kMiddle - block * m_Pivot) * m_Cell);
    }
}

} // namespace vessimor
