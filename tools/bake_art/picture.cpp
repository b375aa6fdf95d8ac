/*
 * Turns SVG text into pixels and readies them for an atlas page. Render has librsvg draw through
 * cairo into a buffer and converts the result from premultiplied to plain colour, which is the
 * form that Bleed, Paste and SavePng work on. The pixels lie row by row in one array, and both
 * Bleed and Paste find them through Index, whose clamping spares them special cases at the edges.
 */
#include "bake_art/picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr int kBleedPixels = 3;

void ThrowIfSet(GError* error) {
    if (error) {
        // Copied first, because g_error_free also frees the message.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

// Fills `argb`, which is `width` by `height`, with cairo's premultiplied pixels.
void Paint(const std::string& text, std::vector<uint32_t>& argb, int width, int height) {
    // GLib leaves this null unless a call fails. One variable can serve both calls, since the
    // first failure throws before the second call.
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    ThrowIfSet(error);

    // The surface has no memory of its own and draws straight into `argb`, so the vector must not
    // be resized while it exists.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * sizeof(uint32_t));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Both are released before the error is looked at, so that a throw does not leak them.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
}

} // namespace

Picture Picture::Render(const SvgText& svg, int width, int height) {
    Picture picture(width, height);
    std::vector<uint32_t> argb(picture.m_Pixels.size());
    Paint(svg.rootTag + svg.body + "</svg>", argb, width, height);
    std::transform(argb.begin(), argb.end(), picture.m_Pixels.begin(), Unpremultiply);
    return picture;
}

// Filtering blends in the colour of clear pixels next to a shape, and if that were black, edges
// would darken. So colour spreads outward one pixel a pass, while alpha stays 0 and the shape
// keeps its look.
void Picture::Bleed() {
    std::vector<bool> coloured(m_Pixels.size());
    std::transform(m_Pixels.begin(), m_Pixels.end(), coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // Tested instead of the live flags, or colour would run along a whole row in a single
        // pass.
        const std::vector<bool> before = coloured;
        for (size_t at = 0; at < m_Pixels.size(); ++at) {
            const int x = int(at % m_Width);
            const int y = int(at / m_Width);
            for (const size_t beside : {Index(x - 1, y), Index(x + 1, y), Index(x, y - 1), Index(x, y + 1)}) {
                if (!coloured[at] && before[beside]) {
                    m_Pixels[at] = m_Pixels[beside];
                    m_Pixels[at].a = 0;
                    coloured[at] = true;
                }
            }
        }
    }
}

// From -rim on, places outside the source read its nearest edge pixel. The target needs room for
// the rim on all sides, since Index would clamp there as well and overwrite its edge.
void Picture::Paste(const Picture& source, int left, int top, int rim) {
    for (int y = -rim; y < source.m_Height + rim; ++y) {
        for (int x = -rim; x < source.m_Width + rim; ++x) {
            m_Pixels[Index(left + x, top + y)] = source.m_Pixels[source.Index(x, y)];
        }
    }
}

void Picture::SavePng(const std::string& file) const {
    // The pixel's size doubles as the number of channels, so Pixel must stay four single bytes.
    // The final 0 means rows without gaps.
    if (!stbi_write_png(file.c_str(), m_Width, m_Height, sizeof(Pixel), m_Pixels.data(), 0)) {
        throw std::runtime_error(fmt::format("cannot write {}", file));
    }
}

Picture::Pixel Picture::Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. The cap covers a channel stored larger than its alpha.
        return uint8_t(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

// A place outside the picture stands for the nearest pixel of its edge.
size_t Picture::Index(int x, int y) const {
    // In a picture 10 wide and at least 3 high, (-1, 2) becomes (0, 2) and so index 20.
    return size_t(std::clamp(y, 0, m_Height - 1)) * m_Width + std::clamp(x, 0, m_Width - 1);
}

} // namespace vessimor
