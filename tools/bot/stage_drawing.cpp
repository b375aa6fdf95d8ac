/*
 * Turns text into a Stage and a live cell back into its word. DrawStage splits the text into rows
 * and words, DrawCell lays the floor of a cell, and DrawPart adds one piece, layer or jewel to it.
 * WordFor goes the other way through the same name tables, so a name changed there changes both
 * directions. LayRoute adds to a finished stage what the words cannot say, since a route needs a
 * record for each of its cells.
 */
#include "bot/stage_drawing.h"

#include "bot/routes.h"
#include "engine/board/board.h"
#include "platform/strings.h"

#include <stdexcept>

namespace vessimor {
namespace {

// The place in this string plus one is the ColorType: "g" stands at 2 and gives 3. Reading and
// writing both count on that order.
constexpr std::string_view kColors = "rygbpo";
// By ItemType, from Butterfly on.
constexpr std::string_view kMarks = "^-|x*";

template <class Type>
struct Name {
    std::string_view word;
    Type type;
};

// These words are matched whole, digits included, so "food1" is a piece and not a layer "food"
// with a defence of 1. DrawPart looks here before it tries layers and colours.
constexpr auto kPieces = std::to_array<Name<ItemType>>({
    {"@", ItemType::Rainbow},
    {"donut", ItemType::Donut},
    {"spiral", ItemType::Spiral},
    {"bear", ItemType::JellyBear},
    {"timer", ItemType::TimeBomb},
    {"box", ItemType::Mystery},
    {"chameleon", ItemType::Chameleon},
    {"monster", ItemType::JellyMon},
    {"ghost", ItemType::Ghost},
    {"key", ItemType::Key},
    {"bonuscross", ItemType::BonusCross},
    {"bonusbomb", ItemType::BonusBomb},
    {"food1", ItemType::Misson_Food1},
    {"food2", ItemType::Misson_Food2},
    {"food3", ItemType::Misson_Food3},
    {"food4", ItemType::Misson_Food4},
    {"food5", ItemType::Misson_Food5},
    {"food6", ItemType::Misson_Food6},
    {"lizard", ItemType::Lizard},
    {"foot", ItemType::Foot},
    {"fish", ItemType::Fish},
});

// A name here must hold no digit, because DrawPart cuts the word at its first digit before it
// searches this table.
constexpr auto kLayers = std::to_array<Name<PanelType>>({
    {"#", PanelType::Fixed_Block},
    {"wafer", PanelType::Wafer_floor},
    {"jam", PanelType::Jam},
    {"stele", PanelType::Stele},
    {"cover", PanelType::Stele_Hide},
    {"bread", PanelType::Bread_Block},
    {"tree", PanelType::S_Tree},
    {"cream", PanelType::IceCream_Block},
    {"churn", PanelType::IceCream_Creator},
    {"cracker", PanelType::Cracker},
    {"ring", PanelType::Ring},
    {"magic", PanelType::MagicColor},
    {"crow", PanelType::Crow},
    {"net", PanelType::FishCage},
    {"cakeA", PanelType::Cake_A},
    {"cakeB", PanelType::Cake_B},
    {"cakeC", PanelType::Cake_C},
    {"cakeD", PanelType::Cake_D},
    {"jewelA", PanelType::JewelTree_A},
    {"jewelB", PanelType::JewelTree_B},
    {"jewelC", PanelType::JewelTree_C},
    {"jewelD", PanelType::JewelTree_D},
    {"ice", PanelType::Ice_Cage},
    {"lolly", PanelType::Lolly_Cage},
    {"bottle", PanelType::Bottle_Cage},
    {"exit", PanelType::FoodArrive},
    {"den", PanelType::JellyBearStart},
    {"in", PanelType::Warp_In},
    {"out", PanelType::Warp_Out},
});

// A type that the table lacks comes out under its enum name, which DrawPart need not be able to
// read back.
template <class Type, std::size_t kSize>
std::string WordIn(const std::array<Name<Type>, kSize>& names, Type type) {
    const auto name = std::ranges::find(names, type, &Name<Type>::type);
    return std::string(name == names.end() ? EnumName(type) : name->word);
}

// All the stele cells of a drawing are one stele.
int SteleAnchor(const Stage& stage, int index) {
    const auto first = std::ranges::find_if(stage.panels, [](const Pannels& cell) {
        return std::ranges::count(cell.listinfo, PanelType::Stele, &PanelData::paneltype) > 0;
    });
    return first == stage.panels.end() ? index : static_cast<int>(first - stage.panels.begin());
}

void DrawPart(Stage& stage, int index, std::string_view part) {
    const std::string_view stem = part.substr(0, part.find_first_of("0123456789"));
    if (const auto piece = std::ranges::find(kPieces, part, &Name<ItemType>::word); piece != kPieces.end()) {
        stage.items[index] = piece->type;
    } else if (const auto layer = std::ranges::find(kLayers, stem, &Name<PanelType>::word); layer != kLayers.end()) {
        // "wafer2" has the stem "wafer" and the defence 2. Without a number the defence is -1, or
        // 3 for a cake.
        const int defence = ParseNumber<int>(part.substr(stem.size())).value_or(IsCake(layer->type) ? 3 : -1);
        const int value = layer->type == PanelType::Stele ? SteleAnchor(stage, index) : 0;
        stage.panels[index].listinfo.push_back({layer->type, defence, value});
    } else if (part == ".") {
        // Column parity and row parity pick one of four colours from GREEN on, so cells that
        // touch, even at a corner, differ. Cell 10 is column 1, row 1 and gets 1 + 2 = 3, the last
        // of the four.
        const int filling = index % MatchDefine::MaxX % 2 + 2 * (index / MatchDefine::MaxX % 2);
        stage.items[index] = ItemType::Normal;
        stage.colors[index] = static_cast<ColorType>(static_cast<int>(ColorType::GREEN) + filling);
    } else if (part.size() <= 2 && kColors.find(part.at(0)) != std::string_view::npos) {
        // A colour letter also sets the item, so it has to come before a piece: "b+box" is a blue
        // box, while "box+b" ends as a plain blue jewel. A mark counts from one: "y-" finds "-" at
        // 1 and gives item type 2.
        stage.items[index] = part.size() == 1 ? ItemType::Normal : static_cast<ItemType>(kMarks.find(part[1]) + 1);
        stage.colors[index] = static_cast<ColorType>(kColors.find(part[0]) + 1);
    } else if (part != "_") {
        throw std::invalid_argument("a drawing has no word " + std::string(part));
    }
}

void DrawCell(Stage& stage, int index, std::string_view word) {
    if (word != "~") {
        // The floor replaces the Default_Empty of a hole, and the parts then stack on it from left
        // to right. The checked at() also covers the plain indexing in DrawPart, which uses the
        // same index.
        stage.panels.at(index).listinfo = {{PanelType::Default_Full}};
        for (const std::string_view part : Split(word, '+')) {
            DrawPart(stage, index, part);
        }
    }
}

std::string WordFor(const Item& piece) {
    if (!IsRealColor(piece.m_Color)) {
        return WordIn(kPieces, piece.m_ItemType);
    }
    const std::string color(1, kColors.at(static_cast<int>(piece.m_Color) - 1));
    // The reverse of the sum in DrawPart: a red piece of type 4 takes the mark at 3 and reads
    // "rx".
    if (IsSpecial(piece.m_ItemType)) {
        return color + kMarks.at(static_cast<int>(piece.m_ItemType) - 1);
    }
    // Colours after YELLOW become the filling, so a blue box reads ".+box" and its exact colour is
    // lost.
    const std::string jewel = piece.m_Color <= ColorType::YELLOW ? color : ".";
    return piece.m_ItemType == ItemType::Normal ? jewel : jewel + "+" + WordIn(kPieces, piece.m_ItemType);
}

} // namespace

Stage DrawStage(std::string_view drawing) {
    Stage stage;
    // The whole board starts as holes, so rows and words that the drawing leaves out need no
    // further care.
    stage.panels.fill({{{PanelType::Default_Empty}}});
    stage.items.fill(ItemType::None);
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::Score, MissionKind::Score, 10'000'000}};
    // Trimming comes first, since the line break that opens a raw string would otherwise count as
    // a row and push the board down by one.
    const std::string rows = ReplaceAll(Trim(drawing), "/", "\n");
    int y = 0;
    for (const std::string_view row : Split(rows, '\n')) {
        int x = 0;
        for (const std::string_view word : Split(row, ' ')) {
            // Indentation and double spaces split into empty words, which take up no column. A "~"
            // does take one.
            if (!word.empty()) {
                DrawCell(stage, CellIndex(x++, y), word);
            }
        }
        ++y;
    }
    return stage;
}

std::string WordFor(const Board& cell) {
    if (cell.IsGap()) {
        return "~";
    }
    std::string word = cell.m_Item ? WordFor(*cell.m_Item) : "";
    for (const Ref<Panel>& layer : cell.m_ListPanel) {
        // A number is written only where the kind uses its defence. Cakes go without, and DrawPart
        // gives them 3 again.
        const bool hasNumber = layer->Kind().defence != PanelKind::Defence::Unused && !IsCake(layer->m_PanelType);
        word += (word.empty() ? "" : "+") + WordIn(kLayers, layer->m_PanelType) +
                (hasNumber ? std::to_string(layer->Defence) : "");
    }
    return word.empty() ? "_" : word;
}

// Call this after DrawStage, as the layers go on top of what the cell already holds. The path
// needs at least two cells, or RouteAt throws.
void LayRoute(Stage& stage, PanelType type, const std::vector<int>& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        stage.panels.at(path[i]).listinfo.push_back({type, -1, 0, RouteAt(path, i).ToJson()});
    }
    // A lizard road also gets its exit layer on the last cell, and that cell is emptied of any
    // jewel drawn there. The lizard replaces the piece on the first cell.
    if (type == PanelType::LizardLoad) {
        stage.panels[path.back()].listinfo.push_back({PanelType::LizardArrive, -1});
        stage.items[path.front()] = ItemType::Lizard;
        stage.items[path.back()] = ItemType::None;
    }
}

} // namespace vessimor
