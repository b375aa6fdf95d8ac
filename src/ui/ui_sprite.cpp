/*
 * Shows a sprite whole, in part or not at all according to its fill, which SetFill keeps between 0
 * and 1. Draw settles the empty and the full sprite first, then either clips a straight strip out
 * of the rectangle or leaves the work to DrawSector, which builds a pie from textured triangles.
 */
#include "ui/ui_sprite.h"

#include "scene/drawing/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vessimor {

void UISprite::SetFill(float fill) {
    m_Fill = std::clamp(fill, 0.0F, 1.0F);
}

void UISprite::FitInto(Vec2 box) {
    if (const Sprite* sprite = GetSprite()) {
        // The smaller ratio wins: a 200 by 100 sprite in a 100 by 100 box is scaled by 0.5, to 100
        // by 50.
        SetSize(sprite->size * std::min(box.x / sprite->size.x, box.y / sprite->size.y));
    }
}

void UISprite::Draw(Canvas& canvas) const {
    const Sprite* sprite = GetSprite();
    if (sprite == nullptr || m_Fill <= 0) {
        return;
    }
    if (m_Fill >= 1) {
        SpriteRenderer::Draw(canvas);
        return;
    }
    if (m_Direction == FillDirection::Clockwise) {
        DrawSector(canvas);
        return;
    }
    const int axis = m_Direction == FillDirection::Rightward ? 0 : 1;
    Rect shown = LocalRect();
    shown.max[axis] = Lerp(shown.min[axis], shown.max[axis], m_Fill);
    Canvas clipped = canvas.Clipped(shown);
    if (const float rims = sprite->border.left + sprite->border.right; axis == 0 && rims > 0) {
        // The clip was taken before this widening, so no more of the gauge shows. With rims of 30
        // in all and 10 units filled, a piece 30 wide is drawn and cut off at 10, and the rims
        // need not overlap.
        shown.max.x = std::max(shown.max.x, shown.min.x + rims);
        clipped.DrawSliced(*sprite, shown, 1);
    } else {
        SpriteRenderer::Draw(clipped);
    }
}

// From twelve o'clock, an eighth at a time, so that no slice cuts a corner off.
void UISprite::DrawSector(const Canvas& canvas) const {
    constexpr float kEighth = 45;
    const Rect rect = LocalRect();
    const Rect uv = GetSprite()->uv;
    const auto vertexAt = [&](Vec2 offset) {
        return Vertex{rect.Centre() + offset * rect.Size(), uv.Centre() + Vec2{offset.x, -offset.y} * uv.Size()};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction = DirectionOf(90 - degrees);
        // Stretches the direction until its longer part is 0.5, the edge of the unit square: 45
        // degrees gives the corner (0.5, 0.5).
        return vertexAt(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const float end = m_Fill * 360;
    // A fill of 0.3 ends at 108 degrees and takes three slices: 0 to 45, 45 to 90 and 90 to 108.
    for (int slice = 0; static_cast<float>(slice) * kEighth < end; ++slice) {
        const float from = static_cast<float>(slice) * kEighth;
        const std::array corners{vertexAt({0, 0}), onEdge(from), onEdge(std::min(from + kEighth, end))};
        canvas.DrawPolygon(&GetSprite()->GetTexture(), corners);
    }
}

UISprite& AddImage(Node& parent, std::string name, std::string_view sprite, Vec2 position, std::optional<Vec2> size) {
    auto& image = parent.AddChild(std::move(name), position).Add<UISprite>(sprite);
    image.SetSize(size);
    return image;
}

} // namespace vessimor
