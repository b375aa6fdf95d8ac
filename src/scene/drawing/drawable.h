// The base of every component that shows something, and the group that orders and clips a branch of them.
//
// A camera draws by group depth, then from far to near in z, then in tree order (parents first).
#pragma once

#include "platform/graphics/renderer.h"
#include "scene/node.h"

namespace vessimor {

class Canvas;

// Disabling the component hides it.
class Drawable : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    Blend GetBlend() const { return m_Blend; }
    void SetBlend(Blend blend) { m_Blend = blend; }

    // The canvas comes set to this node's space and to this drawable's colour and blend.
    virtual void Draw(Canvas& canvas) const = 0;
    // In place of drawing while the screen is veiled: what is slow to make is readied, so that the first frame to
    // show it is quick. Nothing is drawn, and no picture need be at hand.
    virtual void Prepare(const Canvas& /*canvas*/) const {}

protected:
    Drawable() : Component(Role::Drawable) {}

private:
    Color m_Color = kWhite;
    Blend m_Blend = Blend::Alpha;
};

// Applies to its own node and all beneath it, for drawing and for presses alike.
class DrawGroup : public Component {
public:
    DrawGroup() : Component(Role::DrawGroup) {}

    // Higher is in front. Without one the branch keeps the depth of the group around it.
    std::optional<int> Depth() const { return m_Depth; }
    void SetDepth(std::optional<int> depth) { m_Depth = depth; }

    // Masks the branch to a rectangle in the node's space.
    const std::optional<Rect>& Clip() const { return m_Clip; }
    void SetClip(std::optional<Rect> clip) { m_Clip = clip; }

private:
    std::optional<int> m_Depth;
    std::optional<Rect> m_Clip;
};

} // namespace vessimor
