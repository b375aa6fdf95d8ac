// Bakes one folder of SVG drawings into one atlas. The build runs it; see docs/art.md.
#include "bake_art/art_library.h"
#include "bake_art/atlas_writer.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vessimor {
namespace {

// Pixels for one art unit, unless the root's data-scale says otherwise.
constexpr double kDefaultScale = 2;

// strtod stops at the first character that is no part of a number: "64px" gives 64, and text
// without a number gives 0, which Bake refuses as a size or scale.
double Number(const SvgText& svg, std::string_view attribute, double fallback) {
    const std::string text = svg.Attribute(attribute);
    return text.empty() ? fallback : std::strtod(text.c_str(), nullptr);
}

// The size is the root's width and height or else its viewBox's, and one unit of either is one art unit.
BakedSprite Bake(const std::string& name, SvgText svg) {
    std::array<double, 4> box{};
    // Without a viewBox the box stays at zero, so the drawing is refused unless it states both
    // width and height.
    std::istringstream(svg.Attribute("viewBox")) >> box[0] >> box[1] >> box[2] >> box[3];
    const double width = Number(svg, "width", box[2]);
    const double height = Number(svg, "height", box[3]);
    const double scale = Number(svg, "data-scale", kDefaultScale);
    if (width <= 0 || height <= 0 || scale <= 0) {
        throw std::runtime_error("the root needs a viewBox, or a width and a height");
    }
    if (svg.Attribute("viewBox").empty()) {
        // Goes in just before the tag's closing bracket. The viewBox ties the drawing's units to
        // its size, so that the content scales along when it is rendered at another number of
        // pixels.
        svg.rootTag.insert(svg.rootTag.size() - 1, fmt::format(" viewBox=\"0 0 {} {}\"", width, height));
    }

    // Rounds up so that a part of a pixel at the edge is not cut off: 10.25 units at scale 2 take
    // 21 pixels.
    const auto pixels = [&](double units) { return int(std::ceil(units * scale)); };
    BakedSprite sprite{name, Picture::Render(svg, pixels(width), pixels(height)), width, height};
    sprite.picture.Bleed();
    sprite.first = svg.Attribute("data-first") == "true";
    // In art units, and zero without data-border. Opposite borders may meet but not overlap: 20
    // and 20 pass on a width of 40.
    auto& [left, top, right, bottom] = sprite.border;
    std::istringstream(svg.Attribute("data-border")) >> left >> top >> right >> bottom;
    if (left + right > width || top + bottom > height) {
        throw std::runtime_error("data-border is wider than the drawing");
    }
    return sprite;
}

// A bare space ends a name in a makefile, so spaces in a path need a backslash before them.
std::string EscapeForMake(const std::string& path) {
    return ReplaceBetween(path, " ", "", [](const std::string&) { return "\\ "; });
}

// Writes one make rule, the target followed by the files it was made from, so that a change to one
// of them makes the build bake again.
void WriteDepfile(const std::string& file, const std::filesystem::path& target, const ArtLibrary& library) {
    std::ofstream stream(file);
    stream << EscapeForMake(target) << ':';
    for (const std::filesystem::path& source : library.FilesRead()) {
        stream << ' ' << EscapeForMake(source);
    }
    stream << '\n';
}

void BakeAtlas(const std::string& art, const std::string& atlas, const std::filesystem::path& out,
               const std::string& depfile) {
    ArtLibrary library(art);
    std::vector<BakedSprite> sprites;
    for (const std::string& name : library.SpriteNames(atlas)) {
        try {
            // Nothing is written until the loop is through, so one bad drawing stops the bake
            // before it touches the output folder.
            sprites.push_back(Bake(name, library.Compose(atlas, name)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}/{}: {}", atlas, name, error.what()));
        }
    }
    WriteAtlas(out, atlas, sprites);
    // Has to come after the loop, because composing adds borrowed and shared files to the
    // library's list.
    WriteDepfile(depfile, out / (atlas + ".json"), library);
}

// The desktop wants the icon as a file of its own.
void BakeIcon(const std::string& art, const std::string& file) {
    Bake("icon", ArtLibrary(art).Compose("title", "icon")).picture.SavePng(file);
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    // The count includes the program's name: four arguments bake an atlas, two the icon. A wrong
    // count exits with 2, a failed bake with 1.
    if (argc != 5 && argc != 3) {
        fmt::print(stderr,
                   "usage: bake_art ART_FOLDER ATLAS OUTPUT_FOLDER DEPFILE, or bake_art ART_FOLDER ICON_FILE\n");
        return 2;
    }
    try {
        if (argc == 3) {
            vessimor::BakeIcon(argv[1], argv[2]);
        } else {
            vessimor::BakeAtlas(argv[1], argv[2], argv[3], argv[4]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_art: {}\n", error.what());
        return 1;
    }
    return 0;
}
