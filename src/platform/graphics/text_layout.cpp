/*
 * Turns marked-up text into placed glyph runs with Pango and those into pixels with Cairo. The
 * constructor strips the colour tags into attributes, then calls Arrange at falling sizes until
 * Fits accepts the result. Prepare traces the runs, which point into the Pango layout, into a
 * TextPainting that keeps paths and patterns but nothing of Pango. Its Paint lays them down in the
 * order they were added, so what lies beneath must be added first.
 */
#include "platform/graphics/text_layout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace vessimor {
namespace {

// In font sizes. Lines are placed by these, not by the fonts' own metrics, so that every script sits alike in a box.
constexpr float kLineHeight = 1.2F;
// Each line is 1.2 sizes tall with its baseline 0.96 down, which leaves 0.24 for descenders: at
// size 28, 33.6, 26.88 and 6.72 units.
constexpr float kBaseline = 0.96F;
constexpr float kCapitalHeight = 0.74F;

// The round face is lighter than those that fill its gaps. Stroking it this wide, in font sizes, evens them out.
constexpr std::string_view kLightFamily = "NanumSquareRound";
// The stroke straddles the edge of a glyph, so half of it shows outside. OutlineWidth adds that
// half.
constexpr float kThickening = 0.035F;
constexpr const char* kFallbackFamilies = ",Noto Sans,Noto Sans Arabic,Noto Sans Thai";

// In pixels. Coarser than Cairo's default, since stroking curves is most of a text's cost.
constexpr double kCurveTolerance = 0.2;

// Every text is shaped at this size and scaled to its own. Unhinted glyphs scale exactly, and a new size would make
// Pango match the fonts again, which takes milliseconds (far more for a glyph that another font has to supply).
constexpr float kShapingSize = 256;

constexpr float kShrinkStep = 0.95F;
// The size is tested before each step, so the last may land just below this share: 24 steps of
// 0.95 end near 0.29.
constexpr float kSmallestShare = 0.3F;
// In art units. It absorbs rounding between Pango's whole units and floats, which could otherwise
// shrink a line that just fits.
constexpr float kFitSlack = 0.5F;

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

// Needs eight bytes, with the brackets at 0 and 7. The number must end exactly at the closing
// bracket, so "[12G456]" stays ordinary text.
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
    // Pango's default font map belongs to the calling thread, which ties the layout to that
    // thread.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Rounded advances would be rounded at the shaping size and their error scaled along with the
    // glyphs.
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context, so this one can go. The caller owns the
    // layout.
    g_object_unref(context);
    return layout;
}

// The range is in bytes with `end` excluded, and the list takes ownership of the attribute.
void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// Unicode lets Korean break after any syllable, which reads badly in a short label.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
    // One Hangul letter bars breaks in its whole word, Latin letters included. After the last word
    // `end` is the text's size, so `begin` passes it and the loop stops; doubled spaces give an
    // empty word and no attribute.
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
    // Pango needs valid UTF-8. Repair comes before parsing because it can change the number of
    // bytes, and the spans must index the text that Pango gets. The copy supplies the closing zero
    // that a view may lack.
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

// Reads back the colour that SetMarkedText attached, scaled from 16 bits to 0..1 and opaque.
// Without one, the run takes the style's colour or gradient.
std::optional<Color> MarkedColor(const PangoGlyphItem& run) {
    for (const GSList* entry = run.item->analysis.extra_attrs; entry; entry = entry->next) {
        if (static_cast<const PangoAttribute*>(entry->data)->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& color = static_cast<const PangoAttrColor*>(entry->data)->color;
            return Color(color.red, color.green, color.blue, G_MAXUINT16) / float{G_MAXUINT16};
        }
    }
    return std::nullopt;
}

// Asks the font Pango really chose for the run, since a fallback may have supplied it. `family`
// points into the description, so the answer is worked out before that is freed.
bool IsLight(const PangoGlyphItem& run) {
    PangoFontDescription* description = pango_font_describe(run.item->analysis.font);
    const char* family = pango_font_description_get_family(description);
    const bool light = family && std::string_view(family).starts_with(kLightFamily);
    pango_font_description_free(description);
    return light;
}

// The glyphs are shaped at a size of their own, which `shrink` takes to the text's.
void Trace(cairo_t* cairo, const PangoGlyphItem& run, Vec2 at, float shrink) {
    // Restoring brings back the matrix but leaves the path, whose points were transformed as they
    // were added. Calls can therefore gather several runs into one path.
    cairo_save(cairo);
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, shrink, shrink);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
    cairo_restore(cairo);
}

// From Cairo's premultiplied words. Clear pixels take the rim's colour, or filtering would darken the edges.
void Straighten(Image& image, Color rim) {
    // Divides the alpha back out: a channel of 20 at alpha 51 becomes 20 * 255 / 51 = 100. The
    // word is copied out first because the result overwrites the same four bytes, now in the order
    // red, green, blue, alpha.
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

// "a[FF0000]b[-]c" gives "abc" and one span from 1 to 2. Tags nest: closing an inner one resumes
// the outer colour. An unclosed tag runs to the end, and a stray "[-]" vanishes without effect.
MarkedText MarkedText::Parse(std::string_view text) {
    constexpr std::string_view kEndTag = "[-]";
    MarkedText marked;
    std::vector<std::uint32_t> open;
    // Must run before `open` changes, as it records the text since the last tag in the colour
    // still on top. `begin` lives on between calls, so spans never overlap, and empty ones are
    // dropped.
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
            // Copying single bytes is sound, for no byte of a longer UTF-8 sequence equals '['.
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
    // OutlineWidth and ShadowDrop divide by this size, so it must not be zero.
    m_Style.size = std::max(m_Style.size, 1.0F);
    SetMarkedText(m_Layout.get(), text);
    pango_layout_set_alignment(m_Layout.get(), ToPango(style.align));
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, m_Families.c_str());
    pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(m_Layout.get(), description);
    pango_font_description_free(description);

    // Words stay whole while the text shrinks: a size of 28 is tried again and again until it is
    // at or below 8.4. Breaking inside words comes last, at that smallest size, and if the text
    // still does not fit it stays as it is.
    Arrange(m_Style.size, box);
    while (!Fits(box) && m_FontSize > m_Style.size * kSmallestShare) {
        Arrange(m_FontSize * kShrinkStep, box);
    }
    if (!Fits(box)) {
        pango_layout_set_wrap(m_Layout.get(), PANGO_WRAP_WORD_CHAR);
        Arrange(m_FontSize, box);
    }
}

// Starts from the box of the lines, so the result never falls inside it. Glyph extents are
// relative to the baseline's start. The outline widens all sides, the shadow just the foot.
Rect TextLayout::Ink() const {
    Rect ink{Vec2(0), m_Size};
    for (const Run& run : m_Runs) {
        PangoRectangle extent{};
        pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &extent, nullptr);
        const Vec2 corner = run.baselineStart + Vec2(FromPango(extent.x), FromPango(extent.y)) * m_Shrink;
        ink.min = glm::min(ink.min, corner);
        ink.max = glm::max(ink.max, corner + Vec2(FromPango(extent.width), FromPango(extent.height)) * m_Shrink);
    }
    return {ink.min - OutlineWidth(), ink.max + OutlineWidth() + Vec2(0, ShadowDrop())};
}

TextPainting::TextPainting(IVec2 pixels, Vec2 origin, float pixelsPerUnit, Color rim)
    : m_Pixels(pixels), m_Origin(origin), m_PixelsPerUnit(pixelsPerUnit), m_Rim(rim) {}

// Starting from the identity makes repeated calls harmless. The origin is set before the scale and
// so counts in pixels: at origin (4, 4) and 2 pixels per unit, the point (10, 5) lands on (24,
// 14).
void TextPainting::ToPixels(cairo_t* cairo) const {
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, m_Origin.x, m_Origin.y);
    cairo_scale(cairo, m_PixelsPerUnit, m_PixelsPerUnit);
}

// Takes ownership of both pointers.
void TextPainting::Add(cairo_path_t* path, cairo_pattern_t* source, float strokeWidth) {
    m_Layers.push_back({{path, cairo_path_destroy}, {source, cairo_pattern_destroy}, strokeWidth});
}

Image TextPainting::Paint() const {
    Image image = Image::Blank(m_Pixels);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, m_Pixels.x,
                                                                   m_Pixels.y, m_Pixels.x * Image::kPixelBytes);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_tolerance(cairo, kCurveTolerance);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const Layer& layer : m_Layers) {
        // Paths are already in pixels, and appending transforms them by the current matrix, so it
        // must be the identity here.
        cairo_identity_matrix(cairo);
        cairo_append_path(cairo, layer.path.get());
        // A source and a line width are taken in the space that is set when they are used.
        ToPixels(cairo);
        cairo_set_source(cairo, layer.source.get());
        if (layer.strokeWidth > 0) {
            cairo_set_line_width(cairo, layer.strokeWidth);
            // Keeps the path for the fill below, which then clears it for the next layer.
            cairo_stroke_preserve(cairo);
        }
        cairo_fill(cairo);
    }
    // Cairo draws straight into the image's bytes, so it must be finished with them before they
    // are rewritten.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Straighten(image, m_Rim);
    return image;
}

// The glyphs are traced where they would be painted and the paths kept in pixels, where Cairo holds them exactly.
TextPainting TextLayout::Prepare(IVec2 pixels, Vec2 origin, float pixelsPerUnit) const {
    TextPainting painting(pixels, origin, pixelsPerUnit, m_Style.outline > 0 ? m_Style.outlineColor : m_Style.color);
    // Unbounded, for Cairo leaves out of a path the glyphs that fall well outside its surface.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    painting.ToPixels(cairo);
    // Cairo hands out a path in the current space, so the identity yields pixels. Clearing it
    // keeps these glyphs out of the next layer, and the art units are set again for the next
    // Trace.
    const auto take = [&] {
        cairo_identity_matrix(cairo);
        cairo_path_t* path = cairo_copy_path(cairo);
        cairo_new_path(cairo);
        painting.ToPixels(cairo);
        return path;
    };
    // Gathers the runs into one layer. The stroke is twice the width because its inner half lies
    // within the glyphs: an outline of 2 at size 28 gives 2.49 outside and a stroke of 4.98.
    const auto outline = [&](float drop) {
        for (const Run& run : m_Runs) {
            Trace(cairo, *run.glyphs, run.baselineStart + Vec2(0, drop), m_Shrink);
        }
        const Color color = m_Style.outlineColor;
        painting.Add(take(), cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), 2 * OutlineWidth());
    };
    if (m_Style.shadowDrop > 0) {
        outline(ShadowDrop());
    }
    if (m_Style.outline > 0) {
        outline(0);
    }
    // One layer for each run, since colour, gradient position and thickening can differ between
    // them.
    for (const Run& run : m_Runs) {
        Trace(cairo, *run.glyphs, run.baselineStart, m_Shrink);
        painting.Add(take(), Fill(run), IsLight(*run.glyphs) ? kThickening * m_FontSize : 0);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return painting;
}

void TextLayout::Arrange(float fontSize, const TextBox& box) {
    m_FontSize = fontSize;
    m_Shrink = fontSize / kShapingSize;
    // Wrapping happens at the shaping size, so the box is scaled up instead: 140 units at size 28
    // become 140 / 0.109375 = 1280. A smaller font thus gets a wider line. Setting the width can
    // discard Pango's lines, and the old runs with them, so m_Runs is rebuilt below.
    pango_layout_set_width(m_Layout.get(), box.size.x > 0 ? pango_units_from_double(box.size.x / m_Shrink) : -1);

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
            // Taking off whole.x removes the space that alignment leaves beside the widest line,
            // so that line starts at 0. Heights come from the line count: at size 28 the second
            // baseline is (1.2 + 0.96) * 28 = 60.48.
            m_Runs.push_back(
                {run, {FromPango(extent.x - whole.x) * m_Shrink, (line * kLineHeight + kBaseline) * fontSize}});
        } else {
            // Blank lines have this null run too, and so keep their height.
            ++line;
        }
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
    m_Size = {FromPango(whole.width) * m_Shrink, line * kLineHeight * fontSize};
}

bool TextLayout::Fits(const TextBox& box) const {
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kFitSlack; };
    return within(m_Size.x, box.size.x) && within(m_Size.y, box.size.y) &&
           (box.maxLines <= 0 || pango_layout_get_line_count(m_Layout.get()) <= box.maxLines);
}

// The outline shrinks with the font: 2 at size 28 becomes 1 at size 14, plus 0.245 for the
// thickening. That part remains at an outline of 0, so Ink leaves room for it.
float TextLayout::OutlineWidth() const {
    return (m_Style.outline / m_Style.size + kThickening / 2) * m_FontSize;
}

// The caller owns the pattern. Marked runs are flat even in a gradient style.
cairo_pattern_t* TextLayout::Fill(const Run& run) const {
    const std::optional<Color> marked = MarkedColor(*run.glyphs);
    if (marked || !m_Style.gradientTo) {
        const Color color = marked.value_or(m_Style.color);
        return cairo_pattern_create_rgba(color.r, color.g, color.b, color.a);
    }
    const float foot = run.baselineStart.y;
    const Color from = m_Style.color;
    const Color to = *m_Style.gradientTo;
    // Runs from the top of the capitals to the baseline in art units. Cairo extends the end
    // colours, so descenders take the foot's.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, foot - kCapitalHeight * m_FontSize, 0, foot);
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    return gradient;
}

} // namespace vessimor
