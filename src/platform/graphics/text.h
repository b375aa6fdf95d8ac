// Shaped, wrapped and outlined text in any script, drawn into shared cached textures.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

class Texture;

enum class TextAlign { Left, Centre, Right };

// Lengths are in art units.
struct TextStyle {
    float size = 28;
    Color color = kWhite;
    std::optional<Color> gradientTo{}; // the colour at the foot of each line
    float outline = 0;
    Color outlineColor = kBlack;
    float shadowDrop = 0; // how far a copy in the outline colour shows beneath
    TextAlign align = TextAlign::Centre;

    bool operator==(const TextStyle&) const = default;
};

// The room a text has. It wraps at the width and then shrinks until it fits; 0 is no limit.
struct TextBox {
    Vec2 size{0};
    int maxLines = 0;

    bool operator==(const TextBox&) const = default;
};

// Good until the end of the frame in which it was asked for.
struct TextPicture {
    const Texture* texture = nullptr; // null for a text with nothing to show
    Rect uv;
    Vec2 size{0};  // of the laid-out lines
    Insets margin; // how far the picture reaches beyond them, for outline and shadow
};

// Text is UTF-8; "[RRGGBB]" starts a colour and "[-]" ends it.
TextPicture RenderText(std::string_view text, const TextStyle& style, const TextBox& box, float pixelsPerUnit);
// Starts making a text that is soon to be drawn on another thread, unless it is made or being made already. Ask again
// each frame to keep it waiting.
void PrepareText(std::string_view text, const TextStyle& style, const TextBox& box, float pixelsPerUnit);
Vec2 MeasureText(std::string_view text, const TextStyle& style, const TextBox& box);
std::string StripTextMarkup(std::string_view text);

// The font families in order of preference, separated by commas, and the language that picks among Han glyphs.
void SetTextFont(std::string_view families, std::string_view language);

} // namespace vessimor
