// The little that the baker needs to know about SVG as text; librsvg does the real parsing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

struct SvgText {
    std::string rootTag; // "<svg ...>"
    std::string body;    // what stands between it and "</svg>"

    // Throws if there is no root element.
    static SvgText Split(const std::string& text);

    // Empty if the root has no such attribute.
    std::string Attribute(std::string_view name) const;
};

using Rewriter = std::function<std::string(const std::string&)>;

// Passes whatever stands between each `open` and the next `close` through `rewrite`, whose answer replaces all three.
std::string ReplaceBetween(const std::string& text, std::string_view open, std::string_view close,
                           const Rewriter& rewrite);

// Prefixes the ids that `body` defines, and its references to them, so that it can stand inside another drawing.
std::string PrefixIds(const std::string& body, const std::string& prefix);

std::vector<std::string> SplitAt(const std::string& text, char separator);

} // namespace vessimor
