// Pixels with straight alpha, and the way from a drawing to them.
#pragma once

#include "bake_art/svg_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vessimor {

class Picture {
public:
    Picture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * size_t(height)) {}

    static Picture Render(const SvgText& svg, int width, int height);

    bool operator==(const Picture&) const = default;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Gives clear pixels the colour of their visible neighbours, or filtering would draw a dark fringe.
    void Bleed();

    // Copies `source` to (left, top) and repeats its edges `rim` pixels outward.
    void Paste(const Picture& source, int left, int top, int rim);

    void SavePng(const std::string& file) const;

private:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    static Pixel Unpremultiply(uint32_t argb);
    size_t Index(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace vessimor
