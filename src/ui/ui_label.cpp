#include "ui/ui_label.h"

#include "scene/drawing/camera.h"
#include "scene/drawing/canvas.h"

namespace vessimor {
namespace {

float LeftEdge(TextAlign align, float width) {
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Right: return -width;
    default: return -width / 2;
    }
}

} // namespace

Vec2 UILabel::Size() const {
    return MeasureText(Text(), m_Style, m_Box);
}

void UILabel::Draw(Canvas& canvas) const {
    // Making a text is slow, so a line that is out of sight waits: a long list, sliding in, then costs a row at a time.
    constexpr float kAnyWidth = 10'000;
    if (m_Box.maxLines == 1 && !canvas.Shows(Rect::Around({0, 0}, {kAnyWidth, 2 * m_Style.size}))) {
        return;
    }
    // The text is made for the canvas's density, not the node's: a label that pulses must not be redrawn each frame.
    const auto* camera = GetNode().FindInParents<Camera>();
    const float density = camera != nullptr ? Length(camera->ScreenTransform().yAxis) : 2;
    const TextPicture picture = RenderText(Text(), m_Style, m_Box, density);
    if (picture.texture == nullptr) {
        return;
    }
    const Vec2 corner{LeftEdge(m_Style.align, picture.size.x), -picture.size.y / 2};
    const Insets& margin = picture.margin;
    canvas.DrawQuad(
        picture.texture, picture.uv,
        {corner - Vec2{margin.left, margin.bottom}, corner + picture.size + Vec2{margin.right, margin.top}});
}

UILabel& AddLabel(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position, float width) {
    return parent.AddChild(std::move(name), position).Add<UILabel>(std::move(text), style, TextBox{{width, 0}, 1});
}

UILabel& AddParagraph(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position, Vec2 box) {
    return parent.AddChild(std::move(name), position).Add<UILabel>(std::move(text), style, TextBox{box});
}

} // namespace vessimor
