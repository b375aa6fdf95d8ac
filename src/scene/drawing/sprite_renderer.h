// Shows one sprite on a node.
#pragma once

#include "platform/graphics/sprite.h"
#include "scene/drawing/drawable.h"

namespace vessimor {

// The length of an art unit in the world. To show something made for the world in the UI, scale it by the inverse.
inline constexpr float kWorldArtUnit = 0.01F;

class SpriteRenderer : public Drawable {
public:
    // A sprite with a rim is sliced when it is given a size, unless it is tiled.
    explicit SpriteRenderer(std::string_view sprite = "", float artUnit = kWorldArtUnit);

    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }
    void SetSprite(std::string_view name) { m_Sprite = FindSprite(name); }

    // In the node's units. Without a size of its own it has that of its sprite.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { m_Size = size; }
    void SetTiled(bool tiled) { m_Tiled = tiled; }

    // The point of the picture that sits on the node: (0, 0) is bottom left, (1, 1) top right.
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    Rect LocalRect() const;

    void Draw(Canvas& canvas) const override;

private:
    const Sprite* m_Sprite;
    float m_ArtUnit;
    std::optional<Vec2> m_Size;
    Vec2 m_Pivot{0.5F, 0.5F};
    bool m_Tiled = false;
};

// Adds a child that shows a sprite in the world.
SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view sprite, Vec2 position = {0, 0}, float z = 0);

} // namespace vessimor
