/*
 * Turns quads, sliced and tiled sprites and free polygons into clipped triangles for the renderer.
 * The shapes all end in DrawPolygon, which moves corners to pixels, tints them, cuts them by the
 * clip rectangle and hands over a triangle fan. A canvas is not changed by drawing; narrowing the
 * clip yields a new canvas on the same renderer. The clip is kept in pixels, so corners must be
 * transformed before they are cut.
 */
#include "scene/drawing/canvas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr std::size_t kMostCorners = 8;
// Each side of the clip rectangle can add a corner.
constexpr std::size_t kMostClippedCorners = kMostCorners + 4;

// A polygon on the stack, so that clipping needs no heap. Adding past the array's end throws from
// `at` and does not overwrite memory.
struct Polygon {
    std::array<Vertex, kMostClippedCorners> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) { corners.at(count++) = corner; }
};

// Every triangle shares corner 0: (0, 1, 2), (0, 2, 3) and so on, which covers convex shapes only.
// The first index of each triple is the zero left by the initialiser. A polygon of n corners uses
// the first (n - 2) * 3 entries.
constexpr auto kFan = [] {
    std::array<int, (kMostClippedCorners - 2) * 3> indices{};
    for (std::size_t triangle = 0; triangle * 3 < indices.size(); ++triangle) {
        indices[triangle * 3 + 1] = static_cast<int>(triangle) + 1;
        indices[triangle * 3 + 2] = static_cast<int>(triangle) + 2;
    }
    return indices;
}();

// Keeps what lies on the `side` (+1 or -1) of a line across one axis. Cutting here, not with the renderer's clip
// rectangle, keeps masked sprites in the same batch as the rest.
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // A corner exactly on the line counts as inside, so a shape that fills the clip rectangle is
    // left alone.
    const auto inside = [&](const Vertex& corner) { return (corner.position[axis] - limit) * side >= 0; };
    if (std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.count, inside)) {
        return;
    }
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        if (inside(from)) {
            kept.Add(from);
        }
        if (inside(from) != inside(to)) {
            // The ends lie on different sides, so the divisor is not zero. An edge from 2 to 10
            // cut at 4 gives a share of 0.25, and uv and colour are taken at the same share so the
            // picture does not shift.
            const float share = (limit - from.position[axis]) / (to.position[axis] - from.position[axis]);
            Vertex crossing{Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                            Lerp(from.color, to.color, share)};
            // Interpolation may round to just beside the line; the exact limit keeps neighbouring
            // shapes flush.
            crossing.position[axis] = limit;
            kept.Add(crossing);
        }
    }
    polygon = kept;
}

// The four edges that cut one axis of a sliced sprite into rim, middle and rim.
std::array<float, 4> Slices(float from, float to, float firstRim, float lastRim) {
    // Slices(0, 10, 2, 3) gives 0, 2, 7, 10. For an axis that runs downwards the rims are passed
    // as negative: (10, 0, -2, -3) gives 10, 8, 3, 0.
    return {from, from + firstRim, to - lastRim, to};
}

} // namespace

// Intersects the clips, so a nested canvas can never show more than the one around it. Rectangles
// that do not meet give a minimum beyond the maximum, which Shows() reads as nothing to see.
Canvas Canvas::Clipped(const Rect& rect) const {
    const Rect clip = m_ToScreen.Bounds(rect);
    return {m_Renderer, m_ToScreen, {glm::max(m_Clip.min, clip.min), glm::min(m_Clip.max, clip.max)}, m_Tint, m_Blend};
}

bool Canvas::Shows(const Rect& rect) const {
    const Rect seen = Clipped(rect).m_Clip;
    return seen.min.x < seen.max.x && seen.min.y < seen.max.y;
}

bool Canvas::ReachesScreen(const Rect& rect) const {
    const Rect bounds = m_ToScreen.Bounds(rect);
    const Vec2 screen(m_Renderer.Size());
    return bounds.min.x < screen.x && bounds.max.x > 0 && bounds.min.y < screen.y && bounds.max.y > 0;
}

void Canvas::DrawPolygon(const Texture* texture, std::span<const Vertex> corners) const {
    if (corners.size() > kMostCorners) {
        throw std::length_error("a polygon has too many corners; draw it as several");
    }
    Polygon polygon;
    for (const Vertex& corner : corners) {
        // The clamp is needed because colours and tints may be above 1.
        polygon.Add({m_ToScreen.Point(corner.position), corner.uv, glm::clamp(corner.color * m_Tint, 0.0F, 1.0F)});
    }
    // The far limit is cut with side -1, which turns the comparison round. Each cut adds at most
    // one corner to a convex shape, hence the four spare places.
    for (const int axis : {0, 1}) {
        Cut(polygon, axis, m_Clip.min[axis], 1);
        Cut(polygon, axis, m_Clip.max[axis], -1);
    }
    // Fewer than three corners means nothing is left; without the test the unsigned subtraction
    // below would wrap.
    if (polygon.count >= 3) {
        m_Renderer.Draw(texture, m_Blend, std::span(polygon.corners).first(polygon.count),
                        std::span(kFan).first((polygon.count - 2) * 3));
    }
}

void Canvas::DrawQuad(const Texture* texture, const Rect& uv, const Rect& rect, Color color) const {
    const std::array<Vertex, 4> corners{{{{rect.min.x, rect.max.y}, uv.min, color},
                                         {rect.max, {uv.max.x, uv.min.y}, color},
                                         {{rect.max.x, rect.min.y}, uv.max, color},
                                         {rect.min, {uv.min.x, uv.max.y}, color}}};
    DrawPolygon(texture, corners);
}

void Canvas::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) const {
    DrawQuad(&sprite.GetTexture(), sprite.uv, rect, color);
}

void Canvas::DrawSliced(const Sprite& sprite, const Rect& rect, float artUnit) const {
    const Insets& rim = sprite.border;
    // A rectangle too small for the rim shrinks it evenly, so corners stay round. An axis without a rim scales with
    // the rectangle, and takes the other axis's rim along.
    const Vec2 rims{rim.left + rim.right, rim.top + rim.bottom};
    // For a sprite of 30 by 10 with rims of 10 left and right only, drawn at 4 by 1, the height
    // sets the unit to 0.1, so each end is 1 wide. The width would allow 0.2 and does not limit
    // it.
    float unit = artUnit;
    for (const int axis : {0, 1}) {
        if (rims[axis] == 0) {
            unit = rect.Size()[axis] / sprite.size[axis];
        }
    }
    for (const int axis : {0, 1}) {
        if (rims[axis] > 0) {
            unit = std::min(unit, rect.Size()[axis] / rims[axis]);
        }
    }
    const Vec2 uvUnit = sprite.uv.Size() / sprite.size;
    const auto xs = Slices(rect.min.x, rect.max.x, rim.left * unit, rim.right * unit);
    // Rows run from the top down, as v does, while y points up; so the ends are swapped and the
    // rims negated.
    const auto ys = Slices(rect.max.y, rect.min.y, -rim.top * unit, -rim.bottom * unit);
    const auto us = Slices(sprite.uv.min.x, sprite.uv.max.x, rim.left * uvUnit.x, rim.right * uvUnit.x);
    const auto vs = Slices(sprite.uv.min.y, sprite.uv.max.y, rim.top * uvUnit.y, rim.bottom * uvUnit.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Skips slices without area: those of a missing rim, or the middle when the rims use
            // up the rectangle.
            if (xs[column] < xs[column + 1] && ys[row + 1] < ys[row]) {
                DrawQuad(&sprite.GetTexture(), {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                         {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}});
            }
        }
    }
}

void Canvas::DrawTiled(const Sprite& sprite, const Rect& rect, float artUnit) const {
    const Vec2 tile = sprite.size * artUnit;
    const IVec2 counts = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 offset = Vec2(column, row) * tile;
            // Tiles start at the top left, and the last column and row are cut to fit. A rectangle
            // 2.5 tiles wide takes three columns, the third half as wide and showing the left half
            // of the sprite.
            const Vec2 size = glm::min(tile, rect.Size() - offset);
            const Vec2 topLeft{rect.min.x + offset.x, rect.max.y - offset.y};
            DrawQuad(&sprite.GetTexture(), {sprite.uv.min, sprite.uv.min + sprite.uv.Size() * size / tile},
                     {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}});
        }
    }
}

} // namespace vessimor
