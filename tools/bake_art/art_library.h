// The drawings under assets/art, with their variants spelled out and what they borrow from each other put in place.
// docs/art.md describes the notation.
#pragma once

#include "bake_art/svg_text.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vessimor {

class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path root) : m_Root(std::move(root)) {}

    // Leaves out the parts, whose names start with an underscore.
    std::vector<std::string> SpriteNames(const std::string& atlas);

    // The drawing as plain SVG that refers to nothing outside itself.
    SvgText Compose(const std::string& atlas, const std::string& name);

    const std::set<std::filesystem::path>& FilesRead() const { return m_FilesRead; }

private:
    struct Drawing {
        std::filesystem::path file;
        SvgText svg;
    };
    struct Variant {
        std::string suffix;
        std::map<std::string, std::string> values;
    };
    using Atlas = std::map<std::string, Drawing>;
    using Borrowed = std::map<std::string, std::string>; // bodies by id

    const Atlas& Load(const std::string& atlas);
    void AddFile(Atlas& drawings, const std::filesystem::path& file);
    const SvgText& Find(const std::string& atlas, const std::string& name);
    std::vector<Variant> Variants(const std::filesystem::path& folder, const std::string& axes);
    std::vector<Variant> Axis(const std::filesystem::path& folder, const std::string& axis);
    std::string Borrow(const std::string& atlas, const std::string& body, Borrowed& borrowed, int depth);

    std::filesystem::path m_Root;
    std::map<std::string, Atlas> m_Atlases;
    std::set<std::filesystem::path> m_FilesRead;
};

} // namespace vessimor
