// What a drawable draws on: it takes shapes in the node's space (y up) and tints, places and clips them.
#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "scene/affine.h"

namespace vessimor {

class Canvas {
public:
    Canvas(Renderer& renderer, const Affine& toScreen, const Rect& clip, Color tint, Blend blend)
        : m_Renderer(renderer), m_ToScreen(toScreen), m_Clip(clip), m_Tint(tint), m_Blend(blend) {}

    // A canvas for a space within this one.
    Canvas Within(const Affine& inner) const { return {m_Renderer, m_ToScreen * inner, m_Clip, m_Tint, m_Blend}; }
    // A canvas that shows only what falls inside a rectangle of this space.
    Canvas Clipped(const Rect& rect) const;
    // False when nothing drawn inside that rectangle could be seen.
    bool Shows(const Rect& rect) const;
    // Whether some of the rectangle lies on the screen, whatever clips the canvas.
    bool ReachesScreen(const Rect& rect) const;

    float PixelsPerUnit() const { return Length(m_ToScreen.yAxis); }

    // `uv.min` goes to the rectangle's top left corner.
    void DrawQuad(const Texture* texture, const Rect& uv, const Rect& rect, Color color = kWhite) const;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite) const;

    // `artUnit` is the length of one art unit in this space; it sizes the rim and the tiles.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float artUnit) const;
    void DrawTiled(const Sprite& sprite, const Rect& rect, float artUnit) const;

    // The corners of a convex shape, in order.
    void DrawPolygon(const Texture* texture, std::span<const Vertex> corners) const;

private:
    Renderer& m_Renderer;
    Affine m_ToScreen;
    Rect m_Clip; // pixels
    Color m_Tint;
    Blend m_Blend;
};

} // namespace vessimor
