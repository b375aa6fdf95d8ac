/*
 * Builds the help pages and turns them. Each entry of kPages becomes a node with a small board
 * drawn from text, what comes of it, and a paragraph. The pages are all made at once in Build, and
 * ShowPage then switches between them by activating one node. The next button on the last page
 * closes the dialog.
 */
#include "shell/stage/gameinfo_pop.h"

#include "platform/strings.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kTitleText = 21;
constexpr int kFirstPageText = 24;
constexpr float kCell = 66;
constexpr float kPictureY = 90;

// A few cells drawn as text, rows parted by '/', and what comes of them.
struct Page {
    // Rows must be equally long, since the width is taken from the first one.
    std::string_view cells;
    // Empty when the cells are the whole picture, which is then drawn larger and without an arrow.
    std::string_view outcome;
};

// The order here is the order of the pages and also picks their texts, so a page that moves needs
// its text moved too.
constexpr auto kPages = std::to_array<Page>({
    {"bgRy/RRpg/ybgp", "goal/item_01"},
    {"ygBp/BBrB/gpyr", "icons/piece_line_y_blue"},
    {"Gyr/Gpb/GGG", "icons/piece_bomb_green"},
    {"PPP/rPy/gPb", "icons/piece_line_c_purple"},
    {"bgYpr/YYrYY/pbgrb", "icons/piece_rainbow"},
    {"RRg/RyR/bpg", "icons/piece_butterfly_red"},
    {"ypg/-*b/gry", "fx/blast"},
    {"#%#/GGG/i#i", "theme/tick"},
    {"123", ""},
});

struct Symbol {
    char letter;
    std::string_view sprite;
};

// In a page, a capital is the same jewel, lit.
constexpr auto kSymbols = std::to_array<Symbol>({
    {'r', "icons/piece_jewel_red"},
    {'y', "icons/piece_jewel_yellow"},
    {'g', "icons/piece_jewel_green"},
    {'b', "icons/piece_jewel_blue"},
    {'p', "icons/piece_jewel_purple"},
    {'-', "icons/piece_line_x_red"},
    {'*', "icons/piece_bomb_blue"},
    {'#', "icons/piece_bread_1"},
    {'%', "icons/piece_bread_3"},
    {'i', "icons/piece_ice_cream_1"},
    {'1', "hud/hammer"},
    {'2', "hud/cross_bomb"},
    {'3', "hud/lightning"},
});

// A capital is turned back into its small letter for the lookup: 'R' draws the sprite of 'r' with
// a light behind it and a breathing motion.
void AddCell(Node& grid, char letter, Vec2 position, bool dark) {
    const bool lit = letter >= 'A' && letter <= 'Z';
    const char plain = lit ? static_cast<char>(letter - 'A' + 'a') : letter;
    AddImage(grid, "Tile", dark ? "icons/piece_tile_dark" : "icons/piece_tile_light", position, Vec2{kCell});
    if (lit) {
        AddImage(grid, "Light", "icons/piece_select", position, Vec2{kCell});
    }
    // The lookup takes it that the letter is listed, so a new letter in a page needs a row in
    // kSymbols first.
    Node& piece =
        AddImage(grid, "Piece", std::ranges::find(kSymbols, plain, &Symbol::letter)->sprite, position, Vec2{kCell - 4})
            .GetNode();
    if (lit) {
        Breathe(piece, 0.1F, 0.45F);
    }
}

// Returns its width.
float AddCells(Node& grid, std::string_view cells) {
    const auto rows = Split(cells, '/');
    const IVec2 count(rows.front().size(), rows.size());
    // The rim stands out 11 beyond the cells on each side.
    AddImage(grid, "Rim", "theme/slot_dark", {0, 0}, Vec2(count) * kCell + 22.0F);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            // Centres the grid on its node and turns y over, because text runs down while
            // positions run up. In a grid of 4 by 3 the first letter lands at (-1.5, 1) cells,
            // which is (-99, 66).
            const Vec2 place = (Vec2(x, count.y - 1 - y) - Vec2(count - 1) / 2.0F) * kCell;
            AddCell(grid, rows.at(y).at(x), place, (x + y) % 2 == 0);
        }
    }
    return static_cast<float>(count.x) * kCell;
}

// Sets the grid, an arrow and the outcome side by side, centred as a group. Four cells are 264
// wide, so the grid moves left by 80 and ends at 52, the arrow stands at 90 and the outcome at
// 164. The group then reaches from -212 to 212.
void AddPicture(Node& page, const Page& row) {
    constexpr float kOutcomeWidth = 160;
    Node& grid = page.AddChild("Cells", {0, kPictureY});
    const float width = AddCells(grid, row.cells);
    if (row.outcome.empty()) {
        grid.SetScale(1.9F);
        return;
    }
    const float gridRight = (width - kOutcomeWidth) / 2;
    grid.SetLocalXY({-kOutcomeWidth / 2, kPictureY});
    const Vec2 place{gridRight + 112, kPictureY};
    AddRays(page, place, 170);
    Bob(AddImage(page, "Outcome", row.outcome, place, Vec2{96}).GetNode(), 6);
    AddImage(page, "Arrow", "theme/icon_right", {gridRight + 38, kPictureY}, Vec2{46}).SetColor(Rgb(0xF0619C));
}

} // namespace

void GameinfoPop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kTitleText), {600, 660});
    AddSlot(view.body, "Easel", {0, kPictureY}, {536, 290});
    for (const Page& row : kPages) {
        Node& page = view.body.AddChild("Page");
        AddPicture(page, row);
        // Read before the page is added, so the first page gets text 24, the second 25, and so on.
        const int text = kFirstPageText + static_cast<int>(infopage.size());
        AddParagraph(page, "Text", Localized(text), BodyText(), {0, -140}, {520, 140});
        infopage.emplace_back(page);
    }
    nowpagelabel = AddLabel(view.body, "PageNumber", "", BodyText(26), {0, -238});
    AddTextButton(view.body, "next", Localized(kNextText), Paint::Green, view.foot, [this] { NextPage(); });
}

void GameinfoPop::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

void GameinfoPop::NextPage() {
    if (nowpage + 1 < std::ssize(infopage)) {
        ShowPage(nowpage + 1);
    } else {
        BackButtonClick();
    }
}

// Pages count from 0 inside and from 1 on the label. The page must be a valid index, or no page
// would be left visible.
void GameinfoPop::ShowPage(int page) {
    nowpage = page;
    for (int index = 0; index < std::ssize(infopage); ++index) {
        infopage[index]->SetActive(index == page);
    }
    nowpagelabel->SetText(fmt::format("{}/{}", page + 1, infopage.size()));
}

} // namespace vessimor
