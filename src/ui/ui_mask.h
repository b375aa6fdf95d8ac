// A shade over the whole screen with holes in it. Holes that touch make one opening with rounded corners.
#pragma once

#include "scene/drawing/drawable.h"

namespace vessimor {

class UIMask : public Drawable {
public:
    // In the node's space.
    void SetHoles(std::vector<Rect> holes) { m_Holes = std::move(holes); }
    bool IsOpenAt(Vec2 point) const;

    // The shade always swallows presses; this says whether those on a hole go through.
    bool PassesPresses() const { return m_PassesPresses; }
    void SetPassesPresses(bool passes) { m_PassesPresses = passes; }

    void Draw(Canvas& canvas) const override;

private:
    std::vector<float> Edges(int axis) const;
    void RoundCorner(const Canvas& canvas, Vec2 corner) const;

    std::vector<Rect> m_Holes;
    bool m_PassesPresses = true;
};

// The mask's node also gets the PointerTarget that swallows the presses.
UIMask& AddMask(Node& parent, std::string name, Color shade);

} // namespace vessimor
