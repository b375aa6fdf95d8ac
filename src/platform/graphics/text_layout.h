// A text shaped, wrapped and shrunk to fit its box by Pango, and painted by Cairo.
#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/text.h"

#include <pango/pangocairo.h>

namespace vessimor {

// A text with its colour markup taken out.
struct MarkedText {
    struct Span {
        std::size_t begin = 0; // bytes
        std::size_t end = 0;
        std::uint32_t rgb = 0;
    };

    static MarkedText Parse(std::string_view text);

    std::string plain;
    std::vector<Span> spans;
};

struct TextFont {
    std::string families = "NanumSquareRound";
    std::string language = "en";
};

class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, const TextBox& box, const TextFont& font);

    // Both in art units from the top left corner of the lines. The ink includes outline and shadow.
    Vec2 Size() const { return m_Size; }
    Rect Ink() const;

    // A picture of `pixels` in which the lines start at the pixel `origin`.
    Image Paint(IVec2 pixels, Vec2 origin, float pixelsPerUnit) const;

private:
    struct Run {
        const PangoGlyphItem* glyphs = nullptr;
        Vec2 baselineStart{0};
    };

    void Arrange(float fontSize);
    bool Fits(const TextBox& box) const;
    void PaintOutline(cairo_t* cairo, float drop) const;
    void SetFill(cairo_t* cairo, const Run& run) const;
    float OutlineWidth() const;
    float ShadowDrop() const { return m_Style.shadowDrop * m_FontSize / m_Style.size; }

    TextStyle m_Style;
    std::string m_Families;
    std::unique_ptr<PangoLayout, void (*)(void*)> m_Layout;
    std::vector<Run> m_Runs;
    float m_FontSize = 0;
    Vec2 m_Size{0};
};

} // namespace vessimor
