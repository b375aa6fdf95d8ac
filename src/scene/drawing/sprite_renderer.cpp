/*
 * Places one sprite around its node and picks the way to draw it: tiled first, then sliced if it
 * has both a size of its own and a rim, otherwise stretched whole.
 */
#include "scene/drawing/sprite_renderer.h"

#include "scene/drawing/canvas.h"

namespace vessimor {

SpriteRenderer::SpriteRenderer(std::string_view sprite, float artUnit)
    : m_Sprite(FindSprite(sprite)), m_ArtUnit(artUnit) {}

Vec2 SpriteRenderer::Size() const {
    return m_Size.value_or(m_Sprite != nullptr ? m_Sprite->size * m_ArtUnit : Vec2{0, 0});
}

Rect SpriteRenderer::LocalRect() const {
    // A size of 4 by 2 with pivot (0.5, 0) spans x from -2 to 2 and y from 0 to 2.
    return {-m_Pivot * Size(), (1.0F - m_Pivot) * Size()};
}

void SpriteRenderer::Draw(Canvas& canvas) const {
    if (m_Sprite == nullptr) {
        return;
    }
    if (m_Tiled) {
        canvas.DrawTiled(*m_Sprite, LocalRect(), m_ArtUnit);
    } else if (m_Size && m_Sprite->border != Insets{}) {
        canvas.DrawSliced(*m_Sprite, LocalRect(), m_ArtUnit);
    } else {
        canvas.DrawSprite(*m_Sprite, LocalRect());
    }
}

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view sprite, Vec2 position, float z) {
    return parent.AddChild(std::move(name), position, z).Add<SpriteRenderer>(sprite);
}

} // namespace vessimor
