// A text on the canvas. It wraps at the width of its box and then shrinks to fit, in any language.
#pragma once

#include "platform/graphics/text.h"
#include "scene/drawing/drawable.h"

namespace vessimor {

// A fixed text, or a function that is asked whenever the text is needed and so follows a change of language.
class LabelText {
public:
    using Source = std::function<std::string()>;

    LabelText(const char* text = "") : m_Fixed(text) {}
    LabelText(std::string text) : m_Fixed(std::move(text)) {}
    explicit LabelText(Source source) : m_Source(std::move(source)) {}

    std::string Get() const { return m_Source ? m_Source() : m_Fixed; }

private:
    std::string m_Fixed;
    Source m_Source;
};

// The node is in the middle of a centred text, at the left end of a left-aligned one, and so on.
class UILabel : public Drawable {
public:
    UILabel(LabelText text, const TextStyle& style, const TextBox& box = {})
        : m_Text(std::move(text)), m_Style(style), m_Box(box) {}

    std::string Text() const { return m_Text.Get(); }
    void SetText(LabelText text) { m_Text = std::move(text); }

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style) { m_Style = style; }
    void SetBox(const TextBox& box) { m_Box = box; }

    // Of the text as it is laid out now.
    Vec2 Size() const;

    void Draw(Canvas& canvas) const override;
    void Prepare(const Canvas& canvas) const override;

private:
    std::optional<Rect> Reach() const;
    float Density() const;

    LabelText m_Text;
    TextStyle m_Style;
    TextBox m_Box;
};

// One line, which shrinks to `width` (0 for no limit).
UILabel& AddLabel(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position = {0, 0},
                  float width = 0);

// As many lines as fit the box.
UILabel& AddParagraph(Node& parent, std::string name, LabelText text, const TextStyle& style, Vec2 position, Vec2 box);

} // namespace vessimor
