// A sprite measured in UI units, which can be shown only in part, as a gauge is.
#pragma once

#include "scene/drawing/sprite_renderer.h"

namespace vessimor {

enum class FillDirection { Rightward, Upward, Clockwise };

class UISprite : public SpriteRenderer {
public:
    explicit UISprite(std::string_view sprite = "") : SpriteRenderer(sprite, 1) {}

    // From 0 to 1. A sprite with a rim keeps its rounded end as it fills rightward.
    float Fill() const { return m_Fill; }
    void SetFill(float fill);
    void SetFillDirection(FillDirection direction) { m_Direction = direction; }

    // The largest size of the sprite's own shape that fits the box.
    void FitInto(Vec2 box);

    void Draw(Canvas& canvas) const override;

private:
    void DrawSector(const Canvas& canvas) const;

    float m_Fill = 1;
    FillDirection m_Direction = FillDirection::Rightward;
};

UISprite& AddImage(Node& parent, std::string name, std::string_view sprite, Vec2 position = {0, 0},
                   std::optional<Vec2> size = std::nullopt);

} // namespace vessimor
