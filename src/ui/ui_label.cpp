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

// Where the text may be seen, when it is bounded.
std::optional<Rect> UILabel::Reach() const {
    constexpr float kAnyWidth = 10'000;
    if (m_Box.maxLines == 1) {
        return Rect::Around({0, 0}, {kAnyWidth, 2 * m_Style.size});
    }
    if (m_Box.size.y > 0) {
        return Rect::Around({0, 0}, {m_Box.size.x > 0 ? 2 * m_Box.size.x : kAnyWidth, 2 * m_Box.size.y});
    }
    return std::nullopt;
}

Vec2 UILabel::Size() const {
    return MeasureText(Text(), m_Style, m_Box);
}

// The text is made for the canvas's density, not the node's: a label that pulses must not be redrawn each frame.
float UILabel::Density() const {
    const auto* camera = GetNode().FindInParents<Camera>();
    return camera != nullptr ? Length(camera->ScreenTransform().yAxis) : 2;
}

void UILabel::Draw(Canvas& canvas) const {
    // Making a text is slow, so one that is out of sight waits: a long list then costs a row at a time. One that is
    // about to come into sight, as a dialog drops in or a list scrolls, is made ahead on another thread.
    if (const std::optional<Rect> reach = Reach(); reach && !canvas.Shows(*reach)) {
        constexpr float kNear = 1500;
        if (canvas.ReachesScreen({reach->min - kNear, reach->max + kNear})) {
            PrepareText(Text(), m_Style, m_Box, Density());
        }
        return;
    }
    const TextPicture picture = RenderText(Text(), m_Style, m_Box, Density());
    if (picture.texture == nullptr) {
        return;
    }
    const Vec2 corner{LeftEdge(m_Style.align, picture.size.x), -picture.size.y / 2};
    const Insets& margin = picture.margin;
    canvas.DrawQuad(
        picture.texture, picture.uv,
        {corner - Vec2{margin.left, margin.bottom}, corner + picture.size + Vec2{margin.right, margin.top}});
}

// Made ahead on another thread, to be taken over by the first frame that shows it.
void UILabel::Prepare(const Canvas& canvas) const {
    if (const std::optional<Rect> reach = Reach(); !reach || canvas.Shows(*reach)) {
        PrepareText(Text(), m_Style, m_Box, Density());
    }
}

UILabel& AddLabel(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position, float width) {
    return parent.AddChild(std::move(name), position).Add<UILabel>(std::move(text), style, TextBox{{width, 0}, 1});
}

UILabel& AddParagraph(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position, Vec2 box) {
    return parent.AddChild(std::move(name), position).Add<UILabel>(std::move(text), style, TextBox{box});
}

} // namespace vessimor
