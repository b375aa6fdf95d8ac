/*
 * Parses the designers' text into Design values. ParseDesigns groups the trimmed lines into
 * blocks, each a heading with its drawing rows, and ReadDesign fills a Design from each block:
 * marks from the drawing, then the heading, whose options may add more marks, then a hash of the
 * block. The blocks are views into the caller's text, while a Design holds strings of its own. The
 * helpers throw without knowing the stage; ReadDesign catches that and puts the heading's first
 * field before the message.
 */
#include "stages/design.h"

#include "core/cell_names.h"
#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr std::string_view kComment = "//";
constexpr std::string_view kMirrorLine = "=";
constexpr std::size_t kWidth = MatchDefine::MaxX;

using Words = std::vector<std::string_view>;

Words WordsOf(std::string_view text) {
    Words words = Split(text, ' ');
    // Doubled spaces leave empty words in the split; without this they would be read as drawings
    // or goals.
    std::erase(words, "");
    return words;
}

template <class T>
T Require(const std::optional<T>& value, std::string_view word) {
    if (!value) {
        throw std::runtime_error(fmt::format("cannot read \"{}\"", word));
    }
    return *value;
}

std::string Exchanged(std::string_view marks, char a, char b) {
    std::string result(marks);
    // Both marks turn in one pass, so a mark that has just been turned is not turned back.
    std::ranges::transform(result, result.begin(), [=](char mark) { return mark == a ? b : mark == b ? a : mark; });
    return result;
}

// Five marks are the left half and the middle column; four are the left half of a board eight wide.
std::string WholeRow(std::string_view row) {
    if (row.size() == kWidth) {
        return std::string(row);
    }
    if (row.size() != kWidth / 2 && row.size() != kWidth / 2 + 1) {
        throw std::runtime_error(fmt::format("the row \"{}\" is not 4, 5 or 9 marks long", row));
    }
    std::string right = Exchanged(row.substr(0, kWidth / 2), '<', '>');
    std::ranges::reverse(right);
    // "ab<.x" gains ".>ba" and is nine long, so the added hole is cut off again; "ab<." becomes
    // "ab<..>ba" and keeps the hole as its ninth column.
    return (std::string(row) + right + kHoleMark).substr(0, kWidth);
}

void ReadDrawing(Design& design, const Words& lines) {
    std::vector<std::string> rows(lines.begin(), lines.end());
    // A lone "=" has nothing to mirror; it stays a row, and WholeRow refuses it for its length.
    if (rows.size() > 1 && rows.back() == kMirrorLine) {
        rows.pop_back();
        // The last row drawn is the middle and is not repeated: A, B, C become A, B, C, B, A. The
        // test comes before the decrement, so the unsigned index stops after row 0.
        for (std::size_t y = rows.size() - 1; y-- > 0;) {
            rows.push_back(Exchanged(rows[y], '^', 'v'));
        }
    }
    if (rows.size() > MatchDefine::MaxY) {
        throw std::runtime_error("the drawing has too many rows");
    }
    // Rows left out at the bottom become holes. The size check has to come first, or surplus rows
    // would be cut off silently.
    rows.resize(MatchDefine::MaxY, std::string(kWidth, kHoleMark));
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        // A line may hold several drawings side by side, and their marks for a cell are joined in
        // that order. Plain marks are dropped, so a plain cell ends up with an empty string, but
        // holes are kept.
        for (const std::string_view drawing : WordsOf(rows[y])) {
            const std::string row = WholeRow(drawing);
            for (int x = 0; x < MatchDefine::MaxX; ++x) {
                design.marks[CellIndex(x, y)] += row[x] == kPlainMark ? "" : row.substr(x, 1);
            }
        }
    }
}

MissionInfo ReadGoal(std::string_view word) {
    const Words parts = Split(word, ':');
    const MissionKind kind = Require(EnumFromName<MissionKind>(parts[0]), word);
    // A bare kind gets the count 0, which SetGoals takes to mean that the board decides.
    return {FamilyOf(kind), kind, parts.size() > 1 ? Require(ParseNumber<int>(parts[1]), word) : 0};
}

void ReadOption(Design& design, std::string_view word) {
    const Words parts = Split(word, '=');
    if (parts.size() != 2) {
        throw std::runtime_error(fmt::format("the option \"{}\" is not NAME=VALUE", word));
    }
    // A longer name is stored unread for the stage builder; a single character is a mark to add to
    // each cell listed.
    if (parts[0].size() > 1) {
        design.options.push_back({std::string(parts[0]), std::string(parts[1])});
        return;
    }
    for (const int cell : ParseCells(parts[1])) {
        design.marks[cell] += parts[0];
    }
}

// "12 Title | easy 5 | goals | options"
void ReadHeading(Design& design, std::string_view heading) {
    Words fields = Split(heading, '|');
    // Fields left out at the end become empty ones, so the indexing below stays in range.
    fields.resize(4);
    const std::string_view number = Split(fields[0], ' ')[0];
    design.number = Require(ParseNumber<int>(number), number);
    design.title = Trim(fields[0].substr(number.size()));

    Words level = WordsOf(fields[1]);
    level.resize(2);
    design.difficulty = Require(EnumFromName<Difficulty>(level[0]), fields[1]);
    design.colorCount = Require(ParseNumber<int>(level[1]), fields[1]);
    std::ranges::transform(WordsOf(fields[2]), std::back_inserter(design.goals), ReadGoal);
    for (const std::string_view word : WordsOf(fields[3])) {
        ReadOption(design, word);
    }
}

// FNV-1a over all but the number and the title; std::hash may differ from one machine to the next.
std::uint32_t Fingerprint(Words lines) {
    // Needs a '|' in the first line. The list was passed by value, so only this copy of the view
    // is shortened.
    lines[0].remove_prefix(lines[0].find('|'));
    std::uint32_t hash = 2166136261u;
    for (const std::string_view line : lines) {
        // Unsigned, because a signed char above 127 would be sign-extended and change the hash
        // between platforms.
        for (const unsigned char byte : line) {
            hash = (hash ^ byte) * 16777619u;
        }
    }
    return hash;
}

Design ReadDesign(const Words& lines) {
    try {
        Design design;
        ReadDrawing(design, {lines.begin() + 1, lines.end()});
        ReadHeading(design, lines[0]);
        design.fingerprint = Fingerprint(lines);
        return design;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("stage {}: {}", Trim(Split(lines[0], '|')[0]), error.what()));
    }
}

} // namespace

std::vector<Design> ParseDesigns(std::string_view text) {
    std::vector<Words> blocks;
    for (const std::string_view whole : Split(text, '\n')) {
        const std::string_view line = Trim(whole);
        if (line.empty() || line.starts_with(kComment)) {
            continue;
        }
        // A '|' opens a new block, so it cannot serve as a mark in a drawing. Rows ahead of the
        // first heading form a block too, and its first line is then read as a heading.
        if (blocks.empty() || line.find('|') != std::string_view::npos) {
            blocks.emplace_back();
        }
        blocks.back().push_back(line);
    }
    std::vector<Design> designs;
    std::ranges::transform(blocks, std::back_inserter(designs), ReadDesign);
    return designs;
}

MissionType FamilyOf(MissionKind kind) {
    // These comparisons rest on the order in which MissionKind is declared, so a kind added there
    // gets its family from its position.
    if (kind <= MissionKind::S_Tree || kind == MissionKind::Pearl) {
        return MissionType::OrderN;
    }
    if (kind <= MissionKind::TimeBomb) {
        return MissionType::OrderS;
    }
    // Apart from the foods, each of the remaining kinds is a family of the same name.
    return EnumFromName<MissionType>(EnumName(kind)).value_or(MissionType::Food);
}

} // namespace vessimor
