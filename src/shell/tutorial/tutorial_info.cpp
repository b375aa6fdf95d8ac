/*
 * Turns the tutorial's text resource into pages, one for each line that is neither blank nor a
 * "//" comment. ReadPage throws on a bad field, and LoadTutorialPages guards each line on its own,
 * so one bad line costs one page.
 */
#include "shell/tutorial/tutorial_info.h"

#include "core/cell_names.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "scene/guard.h"

#include <algorithm>

namespace vessimor {
namespace {

// The order of the fields in a line, parted by '|'; it must match the resource.
enum Column { kStage, kText, kCells, kSwap, kTarget, kHeight, kCharacter, kSeed };

// An empty field gives no items, so ReadPage has no empty name to parse.
std::vector<std::string_view> ListOf(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string_view>{} : Split(text, separator);
}

TutorialInfo ReadPage(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, '|');
    TutorialInfo page;
    page.m_Stage = ParseNumber<int>(fields.at(kStage)).value();
    page.m_TextTableIndex = ParseNumber<int>(fields.at(kText)).value();
    for (const int cell : ParseCells(fields.at(kCells))) {
        page.List_MaskBoard.push_back({cell, false});
    }
    // Added in the order written, since TouchCells keeps it and the finger travels from first to
    // last.
    for (const std::string_view name : ListOf(fields.at(kSwap), '>')) {
        page.List_MaskBoard.push_back({ParseCell(name), true});
    }
    page.m_MaskTarget = fields.at(kTarget);
    page.m_TalkBox_Hight = ParseNumber<float>(fields.at(kHeight)).value();
    page.m_CharacterPosition = EnumFromName<CharactorPosition>(fields.at(kCharacter)).value();
    for (const std::string_view name : ListOf(fields.at(kSeed), ',')) {
        page.List_Seed.push_back(EnumFromName<ColorType>(name).value());
    }
    return page;
}

} // namespace

std::vector<int> TutorialInfo::TouchCells() const {
    std::vector<int> cells;
    for (const BoardInfo& hole : List_MaskBoard) {
        if (hole.touch) {
            cells.push_back(hole.cell);
        }
    }
    return cells;
}

std::vector<TutorialInfo> LoadTutorialPages() {
    // Without the resource there are no pages. The lines are views into this text, so it must
    // outlive the loop.
    const std::string text = CurrentFiles().ReadResource("Data/Tutorial").value_or("");
    std::vector<TutorialInfo> pages;
    for (const std::string_view whole : Split(text, '\n')) {
        const std::string_view line = Trim(whole);
        if (line.empty() || line.starts_with("//")) {
            continue;
        }
        Guard("tutorial page", nullptr, [&] {
            TutorialInfo page = ReadPage(line);
            // Counts the pages of the same stage read so far: the third gets 2. A line left out
            // leaves no gap in the numbers.
            page.m_Page = static_cast<int>(std::ranges::count(pages, page.m_Stage, &TutorialInfo::m_Stage));
            pages.push_back(std::move(page));
        });
    }
    return pages;
}

} // namespace vessimor
