/*
 * Loads folders of SVG drawings and puts together single drawings that stand on their own. The
 * first request for an atlas reads its whole folder, turns each SVG file into one drawing per
 * variant and keeps the result for later requests. Compose takes a drawing from there, follows its
 * links to other drawings, which may load further atlases, and appends the lent bodies and the
 * shared definitions. The set of files read grows along the way, so a caller that wants it
 * complete must ask for it after the last Compose.
 */
#include "bake_art/art_library.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vessimor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSharedFile = "_shared.svg";
constexpr const char* kVariantsFile = "_variants.toml";
// The drawing being composed is at depth 0, so a chain of 16 borrowed drawings passes and a 17th
// throws.
constexpr int kMaxBorrowDepth = 16;

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    std::ostringstream text;
    // Inserting an empty file sets the fail bit on `text`, but str() still returns the empty
    // string, so an empty file is no error here.
    text << stream.rdbuf();
    return text.str();
}

// Works on a file's whole text, root tag included, so attributes such as the size can vary too. A
// key without a value throws instead of staying in the SVG.
std::string Substitute(const std::string& text, const std::map<std::string, std::string>& values) {
    return ReplaceBetween(text, "{{", "}}", [&](const std::string& key) {
        if (!values.contains(key)) {
            throw std::runtime_error(fmt::format("data-variants gives no value for {{{{{}}}}}", key));
        }
        return values.at(key);
    });
}

// Integers and floats are both read as double. A cell that is neither a number nor a string, such
// as a boolean, gives empty text.
std::string CellText(const toml::node& cell) {
    return cell.is_number() ? fmt::format("{}", cell.value_or(0.0)) : cell.value_or(std::string());
}

} // namespace

std::vector<std::string> ArtLibrary::SpriteNames(const std::string& atlas) {
    std::vector<std::string> names;
    for (const auto& [name, drawing] : Load(atlas)) {
        // Recorded ahead of the name test, so that a file holding only parts counts as read too.
        m_FilesRead.insert(drawing.file);
        if (!name.starts_with('_')) {
            names.push_back(name);
        }
    }
    return names;
}

SvgText ArtLibrary::Compose(const std::string& atlas, const std::string& name) {
    // A copy, because the body is rewritten below and the loaded drawing must stay as it was for
    // later borrowers.
    SvgText svg = Find(atlas, name);
    Borrowed borrowed;
    // Borrow fills `borrowed` while it rewrites the links, so it has to finish before the loop can
    // write out the groups those links point to.
    svg.body = Borrow(atlas, svg.body, borrowed, 0) + "<defs>";
    for (const auto& [id, body] : borrowed) {
        svg.body += fmt::format("<g id=\"{}\">{}</g>", id, body);
    }
    // The first definition of an id wins, so a drawing's own come before the shared ones.
    m_FilesRead.insert(m_Root / kSharedFile);
    svg.body += "</defs>" + SvgText::Split(ReadText(m_Root / kSharedFile)).body;
    return svg;
}

const ArtLibrary::Atlas& ArtLibrary::Load(const std::string& atlas) {
    // One lookup both finds the atlas and makes room for a new one. A std::map leaves its elements
    // in place as it grows, so references handed out earlier hold while other atlases load.
    const auto [entry, isNew] = m_Atlases.try_emplace(atlas);
    if (!isNew) {
        return entry->second;
    }
    for (const fs::directory_entry& member : fs::directory_iterator(m_Root / atlas)) {
        const fs::path& file = member.path();
        if (file.extension() != ".svg") {
            continue;
        }
        try {
            AddFile(entry->second, file);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return entry->second;
}

void ArtLibrary::AddFile(Atlas& drawings, const fs::path& file) {
    const std::string text = ReadText(file);
    // The axes come from the raw text, since they supply the values that Substitute needs. A
    // gem.svg with data-variants="color=red,blue" makes gem_red and gem_blue, with {{color}}
    // replaced in each; a gem_red.svg beside it would then clash and throw.
    for (const Variant& variant : Variants(file.parent_path(), SvgText::Split(text).Attribute("data-variants"))) {
        const std::string name = file.stem().string() + variant.suffix;
        if (!drawings.emplace(name, Drawing{file, SvgText::Split(Substitute(text, variant.values))}).second) {
            throw std::runtime_error(fmt::format("another file also makes \"{}\"", name));
        }
    }
}

const SvgText& ArtLibrary::Find(const std::string& atlas, const std::string& name) {
    const Atlas& drawings = Load(atlas);
    const auto found = drawings.find(name);
    if (found == drawings.end()) {
        throw std::runtime_error(fmt::format("there is no drawing {}/{}", atlas, name));
    }
    // Borrowed drawings come through here as well, so files of other atlases are recorded once
    // they are used.
    m_FilesRead.insert(found->second.file);
    return found->second.svg;
}

// Crosses the axes, beginning with one blank variant, which is also the result when there is no
// axis. "color=red,blue size=s,l" grows from _red, _blue to _red_s, _blue_s, _red_l, _blue_l.
std::vector<ArtLibrary::Variant> ArtLibrary::Variants(const fs::path& folder, const std::string& axes) {
    std::vector<Variant> variants(1);
    for (const std::string& axis : SplitAt(axes, ' ')) {
        std::vector<Variant> crossed;
        for (const Variant& row : Axis(folder, axis)) {
            for (Variant variant : variants) {
                variant.suffix += row.suffix;
                // insert keeps a key that is already there, so the earlier axis wins where two
                // give the same key.
                variant.values.insert(row.values.begin(), row.values.end());
                crossed.push_back(std::move(variant));
            }
        }
        variants = std::move(crossed);
    }
    return variants;
}

// An axis is either spelled out, as in "color=red,blue", or names a table in a variants file,
// whose rows can carry several values each.
std::vector<ArtLibrary::Variant> ArtLibrary::Axis(const fs::path& folder, const std::string& axis) {
    std::vector<Variant> rows;
    if (const size_t equals = axis.find('='); equals != std::string::npos) {
        for (const std::string& value : SplitAt(axis.substr(equals + 1), ',')) {
            rows.push_back({"_" + value, {{axis.substr(0, equals), value}}});
        }
        return rows;
    }
    // The folder's own file comes before the one at the root, and the first that has the table
    // supplies all the rows; the two are not merged. A file that does not exist counts as empty.
    for (const fs::path& file : {folder / kVariantsFile, m_Root / kVariantsFile}) {
        const toml::table tables = fs::exists(file) ? toml::parse_file(file.string()) : toml::table();
        const toml::table* table = tables[axis].as_table();
        if (!table) {
            continue;
        }
        m_FilesRead.insert(file);
        for (const auto& [name, cells] : *table) {
            if (!cells.is_table()) {
                throw std::runtime_error(fmt::format("row {}.{} must be a {{ table }}", axis, name.str()));
            }
            Variant& row = rows.emplace_back(Variant{fmt::format("_{}", name.str()), {}});
            // The row's name serves as the value of the axis itself: in table shade, dark = { fill
            // = "black" } gives the suffix _dark, shade=dark and fill=black. A cell named like the
            // axis would replace the name.
            row.values[axis] = name.str();
            for (const auto& [key, cell] : *cells.as_table()) {
                row.values[std::string(key.str())] = CellText(cell);
            }
        }
        return rows;
    }
    throw std::runtime_error(fmt::format("no table [{}] in {}", axis, kVariantsFile));
}

std::string ArtLibrary::Borrow(const std::string& atlas, const std::string& body, Borrowed& borrowed, int depth) {
    if (depth > kMaxBorrowDepth) {
        throw std::runtime_error("drawings borrow from each other in a circle");
    }
    // In atlas board, "@gem" becomes "#board.gem", and "@ui/frame" becomes "#ui.frame".
    return ReplaceBetween(body, "href=\"@", "\"", [&](const std::string& target) {
        const size_t slash = target.find('/');
        const std::string owner = slash == std::string::npos ? atlas : target.substr(0, slash);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        const std::string id = owner + "." + name;
        if (!borrowed.contains(id)) {
            // The lent body is prefixed before its own links are followed, because the ids that
            // the inner Borrow writes are already complete. Links without a slash in it are looked
            // up in the lender's atlas. The id enters the map only after the recursion, so a
            // circle is ended by the depth limit, not by the test above.
            std::string lent = Borrow(owner, PrefixIds(Find(owner, name).body, id + "."), borrowed, depth + 1);
            borrowed.emplace(id, std::move(lent));
        }
        return fmt::format("href=\"#{}\"", id);
    });
}

} // namespace vessimor
