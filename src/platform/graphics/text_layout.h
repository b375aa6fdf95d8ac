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

// The strokes and fills of a laid-out text, made on the thread that laid it out. Painting them touches Cairo alone,
// so it may be done on any thread, and gives what painting the layout itself would.
class TextPainting {
public:
    TextPainting(IVec2 pixels, Vec2 origin, float pixelsPerUnit, Color rim);

    // The path is in pixels. A width of 0 fills alone; any other strokes the path with it first, in art units.
    void Add(cairo_path_t* path, cairo_pattern_t* source, float strokeWidth);

    IVec2 Pixels() const { return m_Pixels; }
    Image Paint() const;

    // Sets the art units of the text, the space in which it was traced.
    void ToPixels(cairo_t* cairo) const;

private:
    struct Layer {
        std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path;
        std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)> source;
        float strokeWidth = 0;
    };

    IVec2 m_Pixels;
    Vec2 m_Origin;
    float m_PixelsPerUnit;
    Color m_Rim;
    std::vector<Layer> m_Layers;
};

class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, const TextBox& box, const TextFont& font);

    // Both in art units from the top left corner of the lines. The ink includes outline and shadow.
    Vec2 Size() const { return m_Size; }
    Rect Ink() const;

    // A picture of `pixels` in which the lines start at the pixel `origin`.
    TextPainting Prepare(IVec2 pixels, Vec2 origin, float pixelsPerUnit) const;
    Image Paint(IVec2 pixels, Vec2 origin, float pixelsPerUnit) const {
        return Prepare(pixels, origin, pixelsPerUnit).Paint();
    }

private:
    struct Run {
        const PangoGlyphItem* glyphs = nullptr;
        Vec2 baselineStart{0};
    };

    void Arrange(float fontSize, const TextBox& box);
    bool Fits(const TextBox& box) const;
    cairo_pattern_t* Fill(const Run& run) const;
    float OutlineWidth() const;
    float ShadowDrop() const { return m_Style.shadowDrop * m_FontSize / m_Style.size; }

    TextStyle m_Style;
    std::string m_Families;
    std::unique_ptr<PangoLayout, void (*)(void*)> m_Layout;
    std::vector<Run> m_Runs;
    float m_FontSize = 0;
    float m_Shrink = 1; // from the size at which the glyphs are shaped
    Vec2 m_Size{0};
};

} // namespace vessimor
