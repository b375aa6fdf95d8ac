// A jagged line of light between two points of the world, which crackles into a new shape several times a second.
#pragma once

#include "scene/drawing/drawable.h"

#include <span>

namespace vessimor {

struct Sprite;

class LightningBolt : public Drawable {
public:
    explicit LightningBolt(Color glow);

    void SetEnds(Vec2 from, Vec2 to);
    void Draw(Canvas& canvas) const override;

private:
    std::vector<Vec2> Path(int strand) const;
    void DrawStrand(const Canvas& canvas, std::span<const Vec2> path, float width, Color color) const;

    const Sprite* m_Section;
    Color m_Glow;
    Vec2 m_From{0};
    Vec2 m_To{0};
    int m_Seed = 0;
};

} // namespace vessimor
