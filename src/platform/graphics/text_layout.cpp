#include "platform/graphics/text_layout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace vessimor {
namespace {

// In font sizes. Lines are placed by these, not by the fonts' own metrics, so that every script sits alike in a box.
constexpr float kLineHeight = 1.2F;
constexpr float kBaseline = 0.96F;
constexpr float kCapitalHeight = 0.74F;

// The round face is lighter than those that fill its gaps. Stroking it this wide, in font sizes, evens them out.
constexpr std::string_view kLightFamily = "NanumSquareRound";
constexpr float kThickening = 0.035F;
constexpr const char* kFallbackFamilies = ",Noto Sans,Noto Sans Arabic,Noto Sans Thai";

// In pixels. Coarser than Cairo's default, since stroking curves is most of a text's cost.
constexpr double kCurveTolerance = 0.2;

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.3F;
constexpr float kFitSlack = 0.5F;

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

std::optional<std::uint32_t> ColorTagAt(std::string_view text) {
    constexpr std::size_t kClose = 7;
    std::uint32_t rgb = 0;
    if (text.size() <= kClose || text[0] != '[' || text[kClose] != ']' ||
        std::from_chars(&text[1], &text[kClose], rgb, 16).ptr != &text[kClose]) {
        return std::nullopt;
    }
    return rgb;
}

// Unhinted, so that a text has the same shape at every size of window.
PangoLayout* NewLayout(const std::string& language) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    return layout;
}

void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// Unicode lets Korean break after any syllable, which reads badly in a short label.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        for (const char* at = &text[begin]; at < text.data() + end; at = g_utf8_next_char(at)) {
            if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL) {
                AddAttribute(list, pango_attr_allow_breaks_new(FALSE), begin, end);
                break;
            }
        }
        begin = end + 1;
    }
}

void SetMarkedText(PangoLayout* layout, std::string_view text) {
    gchar* valid = g_utf8_make_valid(std::string(text).c_str(), -1);
    const MarkedText marked = MarkedText::Parse(valid);
    g_free(valid);

    PangoAttrList* list = pango_attr_list_new();
    for (const auto& [begin, end, rgb] : marked.spans) {
        const Color wide = Rgb(rgb) * float{G_MAXUINT16};
        AddAttribute(list,
                     pango_attr_foreground_new(static_cast<guint16>(wide.r), static_cast<guint16>(wide.g),
                                               static_cast<guint16>(wide.b)),
                     begin, end);
    }
    KeepKoreanWordsWhole(list, marked.plain);
    pango_layout_set_text(layout, marked.plain.c_str(), -1);
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

PangoAlignment ToPango(TextAlign align) {
    if (align == TextAlign::Centre) {
        return PANGO_ALIGN_CENTER;
    }
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

std::optional<Color> MarkedColor(const PangoGlyphItem& run) {
    for (const GSList* entry = run.item->analysis.extra_attrs; entry; entry = entry->next) {
        if (static_cast<const PangoAttribute*>(entry->data)->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& color = static_cast<const PangoAttrColor*>(entry->data)->color;
            return Color(color.red, color.green, color.blue, G_MAXUINT16) / float{G_MAXUINT16};
        }
    }
    return std::nullopt;
}

bool IsLight(const PangoGlyphItem& run) {
    PangoFontDescription* description = pango_font_describe(run.item->analysis.font);
    const char* family = pango_font_description_get_family(description);
    const bool light = family && std::string_view(family).starts_with(kLightFamily);
    pango_font_description_free(description);
    return light;
}

void SetColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void Trace(cairo_t* cairo, const PangoGlyphItem& run, Vec2 at) {
    cairo_move_to(cairo, at.x, at.y);
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
}

// From Cairo's premultiplied words. Clear pixels take the rim's colour, or filtering would darken the edges.
void Straighten(Image& image, Color rim) {
    for (std::size_t offset = 0; offset < image.pixels.size(); offset += Image::kPixelBytes) {
        std::uint32_t word = 0;
        std::memcpy(&word, &image.pixels[offset], sizeof word);
        const std::uint32_t alpha = word >> 24;
        const Color color = alpha == 0 ? rim : Rgb(word) * (255.0F / static_cast<float>(alpha));
        for (int channel = 0; channel < 3; ++channel) {
            image.pixels[offset + channel] = static_cast<std::uint8_t>(std::min(color[channel] * 255 + 0.5F, 255.0F));
        }
        image.pixels[offset + 3] = static_cast<std::uint8_t>(alpha);
    }
}

} // namespace

MarkedText MarkedText::Parse(std::string_view text) {
    constexpr std::string_view kEndTag = "[-]";
    MarkedText marked;
    std::vector<std::uint32_t> open;
    auto endSpan = [&, begin = std::size_t{0}]() mutable {
        if (!open.empty() && marked.plain.size() > begin) {
            marked.spans.push_back({begin, marked.plain.size(), open.back()});
        }
        begin = marked.plain.size();
    };
    while (!text.empty()) {
        if (const std::optional<std::uint32_t> rgb = ColorTagAt(text)) {
            endSpan();
            open.push_back(*rgb);
            text.remove_prefix(text.find(']') + 1);
        } else if (text.starts_with(kEndTag)) {
            endSpan();
            open.resize(open.empty() ? 0 : open.size() - 1);
            text.remove_prefix(kEndTag.size());
        } else {
            marked.plain += text.front();
            text.remove_prefix(1);
        }
    }
    endSpan();
    return marked;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextBox& box, const TextFont& font)
    : m_Style(style), m_Families(font.families + kFallbackFamilies),
      m_Layout(NewLayout(font.language), g_object_unref) {
    m_Style.size = std::max(m_Style.size, 1.0F);
    SetMarkedText(m_Layout.get(), text);
    pango_layout_set_alignment(m_Layout.get(), ToPango(style.align));
    pango_layout_set_width(m_Layout.get(), box.size.x > 0 ? pango_units_from_double(box.size.x) : -1);

    Arrange(m_Style.size);
    while (!Fits(box) && m_FontSize > m_Style.size * kSmallestShare) {
        Arrange(m_FontSize * kShrinkStep);
    }
    if (!Fits(box)) {
        pango_layout_set_wrap(m_Layout.get(), PANGO_WRAP_WORD_CHAR);
        Arrange(m_FontSize);
    }
}

Rect TextLayout::Ink() const {
    Rect ink{Vec2(0), m_Size};
    for (const Run& run : m_Runs) {
        PangoRectangle extent{};
        pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &extent, nullptr);
        const Vec2 corner = run.baselineStart + Vec2(FromPango(extent.x), FromPango(extent.y));
        ink.min = glm::min(ink.min, corner);
        ink.max = glm::max(ink.max, corner + Vec2(FromPango(extent.width), FromPango(extent.height)));
    }
    return {ink.min - OutlineWidth(), ink.max + OutlineWidth() + Vec2(0, ShadowDrop())};
}

Image TextLayout::Paint(IVec2 pixels, Vec2 origin, float pixelsPerUnit) const {
    Image image = Image::Blank(pixels);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, pixels.x,
                                                                   pixels.y, pixels.x * Image::kPixelBytes);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, origin.x, origin.y);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_set_tolerance(cairo, kCurveTolerance);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    if (m_Style.shadowDrop > 0) {
        PaintOutline(cairo, ShadowDrop());
    }
    if (m_Style.outline > 0) {
        PaintOutline(cairo, 0);
    }
    for (const Run& run : m_Runs) {
        Trace(cairo, *run.glyphs, run.baselineStart);
        SetFill(cairo, run);
        if (IsLight(*run.glyphs)) {
            cairo_set_line_width(cairo, kThickening * m_FontSize);
            cairo_stroke_preserve(cairo);
        }
        cairo_fill(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Straighten(image, m_Style.outline > 0 ? m_Style.outlineColor : m_Style.color);
    return image;
}

void TextLayout::Arrange(float fontSize) {
    m_FontSize = fontSize;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, m_Families.c_str());
    pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(m_Layout.get(), description);
    pango_font_description_free(description);

    PangoRectangle whole{};
    pango_layout_get_extents(m_Layout.get(), nullptr, &whole);
    m_Runs.clear();
    float line = 0;
    PangoLayoutIter* iterator = pango_layout_get_iter(m_Layout.get());
    do {
        // The iterator marks the end of each line with a null run.
        if (const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iterator)) {
            PangoRectangle extent{};
            pango_layout_iter_get_run_extents(iterator, nullptr, &extent);
            m_Runs.push_back({run, {FromPango(extent.x - whole.x), (line * kLineHeight + kBaseline) * fontSize}});
        } else {
            ++line;
        }
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
    m_Size = {FromPango(whole.width), line * kLineHeight * fontSize};
}

bool TextLayout::Fits(const TextBox& box) const {
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kFitSlack; };
    return within(m_Size.x, box.size.x) && within(m_Size.y, box.size.y) &&
           (box.maxLines <= 0 || pango_layout_get_line_count(m_Layout.get()) <= box.maxLines);
}

float TextLayout::OutlineWidth() const {
    return (m_Style.outline / m_Style.size + kThickening / 2) * m_FontSize;
}

void TextLayout::PaintOutline(cairo_t* cairo, float drop) const {
    for (const Run& run : m_Runs) {
        Trace(cairo, *run.glyphs, run.baselineStart + Vec2(0, drop));
    }
    SetColor(cairo, m_Style.outlineColor);
    cairo_set_line_width(cairo, 2 * OutlineWidth());
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
}

void TextLayout::SetFill(cairo_t* cairo, const Run& run) const {
    const std::optional<Color> marked = MarkedColor(*run.glyphs);
    if (marked || !m_Style.gradientTo) {
        SetColor(cairo, marked.value_or(m_Style.color));
        return;
    }
    const float foot = run.baselineStart.y;
    const Color from = m_Style.color;
    const Color to = *m_Style.gradientTo;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, foot - kCapitalHeight * m_FontSize, 0, foot);
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

} // namespace vessimor
