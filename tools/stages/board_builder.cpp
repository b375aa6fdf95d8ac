/*
 * Turns a drawn stage design into the layers, pieces, colours and feed sides of a stage record.
 * Build gives each cell its ground and a plain piece, applies the options, then the marks, and
 * after that derives what depends on the whole board: feed sides, line ends and the final touches
 * of each cell. Colours and sides read from marks wait in per-cell members until those last
 * passes, so a colour mark may stand before or after the piece that it colours. The steps append
 * to the stage, so it has to start without layers or drop sides.
 */
#include "stages/board_builder.h"

#include "bot/routes.h"
#include "core/cell_names.h"
#include "core/kinds.h"
#include "core/route_info.h"
#include "platform/strings.h"
#include "stages/stage_survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

using enum PanelType;

constexpr int kUnbreakable = -1;
constexpr int kFishCageDefence = 2;
// Crackers and rings keep a colour in the defence field, so this stands there until Finish finds a
// drawn colour.
constexpr int kAnyColor = static_cast<int>(ColorType::Rnd);

// The first mark of a row lays a layer of that defence, and each further mark one that is one stronger.
struct LayerMarks {
    // With "fgh" starting from 2, 'f' lays defence 2, 'g' lays 3 and 'h' lays 4.
    std::string_view marks;
    PanelType type;
    int defence = 1;
};

constexpr LayerMarks kLayerMarks[] = {
    {"123", Wafer_floor},
    {"456", Stele_Hide},
    {"789", FishCage},
    {"abcde", Bread_Block},
    {"fgh", Bottle_Cage, 2},
    {"ijk", Ice_Cage},
    {"lmn", Lolly_Cage},
    {"tuw", S_Tree},
    {"xyz", IceCream_Block},
    {"@", Crow},
    {"%", Cracker, kAnyColor},
    {"o", Ring, kAnyColor},
    {"#", Fixed_Block, kUnbreakable},
    {"X", IceCream_Creator, kUnbreakable},
    {"~", Jam, kUnbreakable},
    {"*", MagicColor, kUnbreakable},
    {"!", FoodArrive, kUnbreakable},
    {"_", JellyBearStart, kUnbreakable},
};

struct PieceMark {
    char mark;
    ItemType type;
    ColorType color = ColorType::Rnd;
};

constexpr PieceMark kPieceMarks[] = {
    {'H', ItemType::Line_X},
    {'V', ItemType::Line_Y},
    {'+', ItemType::Line_C},
    {'Q', ItemType::Bomb},
    {'q', ItemType::Butterfly},
    {'r', ItemType::JellyBear},
    {'T', ItemType::TimeBomb},
    {'?', ItemType::Mystery},
    {'E', ItemType::Chameleon},
    {'M', ItemType::JellyMon},
    {'K', ItemType::Key},
    {'p', ItemType::Foot},
    {'&', ItemType::Rainbow, ColorType::None},
    {'0', ItemType::Donut, ColorType::None},
    {'s', ItemType::Spiral, ColorType::None},
    {'A', ItemType::Ghost, ColorType::None},
    {'F', ItemType::Fish, ColorType::None},
};

// ApplyMark turns the position into a ColorType one higher, so R becomes 1 and O becomes 6. The
// order has to follow that enum.
constexpr std::string_view kColorMarks = "RYGBPO";
constexpr std::string_view kFallMarks = "v^><"; // In the order of DROP_DIR: what falls down is fed from above.
// Two marks for the same thing let steles that touch be told apart, since a stele covers cells of
// one mark only.
constexpr std::string_view kSteleMarks = "SZ";
constexpr char kSpringMark = ':';
constexpr char kCreatorMark = 'D';
constexpr char kFoodMark = '$';
constexpr char kCakeMark = 'C';
constexpr char kJewelTreeMark = 'J';

[[noreturn]] void Refuse(int cell, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", CellName(cell), reason));
}

class BoardBuilder {
public:
    BoardBuilder(const Design& design, Stage& stage) : m_Design(design), m_Stage(stage) {}

    void Build() {
        for (const int cell : kAllCells) {
            LayGround(cell);
        }
        // Options go before marks because the creator mark needs m_Creator, and because a piece
        // mark on the first cell of a road then replaces the lizard, not the other way round.
        for (const DesignOption& option : m_Design.options) {
            ApplyOption(option);
        }
        for (const int cell : kAllCells) {
            for (const char mark : m_Design.marks[cell]) {
                ApplyMark(cell, mark);
            }
        }
        // Line ends come after the sides, since Feeder is asked about the stage and not about
        // m_Feeds. Finish comes last because it sorts the layers that the earlier steps append.
        SetFeeds();
        MarkLineEnds(MissionType::Food, FoodArrive);
        MarkLineEnds(MissionType::Bear, JellyBearStart);
        for (const int cell : kAllCells) {
            Finish(cell);
        }
    }

private:
    void Lay(int cell, PanelData layer) { m_Stage.panels.at(cell).listinfo.push_back(std::move(layer)); }

    void Put(int cell, ItemType type, ColorType color) {
        m_Stage.items[cell] = type;
        m_Stage.colors[cell] = color;
    }

    // The ground is the first layer of a cell, and a spring mark wins over a hole mark. The plain
    // piece is put even on holes; Finish takes it away where the cell cannot hold one.
    void LayGround(int cell) {
        const bool spring = m_Design.Has(cell, kSpringMark);
        Lay(cell, {spring                          ? Creator_Empty
                   : m_Design.Has(cell, kHoleMark) ? Default_Empty
                                                   : Default_Full,
                   kUnbreakable});
        Put(cell, ItemType::Normal, ColorType::Rnd);
    }

    void ApplyOption(const DesignOption& option) {
        if (option.name == "belt") {
            LayRoute(WalkPath(option.value), ConveyerBelt);
        } else if (option.name == "road") {
            const std::vector<int> road = WalkPath(option.value);
            LayRoute(road, LizardLoad);
            Lay(road.back(), {LizardArrive, kUnbreakable});
            Put(road.front(), ItemType::Lizard, ColorType::None);
        } else if (option.name == "warp") {
            LayWarps(Split(option.value, '>'));
        } else if (option.name == "fall") {
            m_Feed = static_cast<DROP_DIR>(kFallMarks.find(option.value.at(0)));
        } else if (option.name == "creator") {
            m_Creator = EnumFromName<PanelType>("Creator_" + option.value);
        }
    }

    void LayRoute(const std::vector<int>& path, PanelType type) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            Lay(path[i], {type, kUnbreakable, 0, RouteAt(path, i).ToJson()});
        }
    }

    void LayWarps(const std::vector<std::string_view>& ends) {
        const std::vector<int> entries = WalkPath(ends.at(0));
        const std::vector<int> exits = WalkPath(ends.at(1));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Lay(entries[i], {Warp_In, kUnbreakable, m_Warps});
            // The number goes up only after the exit has it, so both ends share it. It runs on
            // across options: a first warp of two cells uses 0 and 1, and the next starts at 2.
            Lay(exits.at(i), {Warp_Out, kUnbreakable, m_Warps++});
        }
    }

    // The two tables are searched first, then the single marks, and the first match decides. Hole
    // and spring marks have no effect here because LayGround has dealt with them. A creator mark
    // without a creator option is refused like an unknown one.
    void ApplyMark(int cell, char mark) {
        const auto layer = std::ranges::find_if(
            kLayerMarks, [=](const LayerMarks& row) { return row.marks.find(mark) != std::string_view::npos; });
        const auto piece = std::ranges::find(kPieceMarks, mark, &PieceMark::mark);
        if (layer != std::end(kLayerMarks)) {
            Lay(cell, {layer->type, layer->defence + static_cast<int>(layer->marks.find(mark))});
        } else if (piece != std::end(kPieceMarks)) {
            Put(cell, piece->type, piece->color);
        } else if (const std::size_t color = kColorMarks.find(mark); color != std::string_view::npos) {
            m_Colors[cell] = static_cast<ColorType>(color + 1);
        } else if (const std::size_t side = kFallMarks.find(mark); side != std::string_view::npos) {
            m_Feeds[cell] = static_cast<DROP_DIR>(side);
        } else if (kSteleMarks.find(mark) != std::string_view::npos) {
            LayStele(cell, mark);
        } else if (mark == kCakeMark) {
            LaySquare(cell, mark, Cake_A, kCakeDefence);
        } else if (mark == kJewelTreeMark) {
            LaySquare(cell, mark, JewelTree_A, 1);
        } else if (mark == kFoodMark) {
            PutFood(cell);
        } else if (mark == kCreatorMark && m_Creator) {
            Lay(cell, {*m_Creator, kUnbreakable});
        } else if (mark != kHoleMark && mark != kSpringMark) {
            Refuse(cell, fmt::format("the mark '{}' means nothing here", mark));
        }
    }

    // The largest shape that the marks fill.
    void LayStele(int anchor, char mark) {
        // Marks are met cell by cell, so the other cells of a stele come by after the first has
        // laid the whole. Finding the layer there keeps it from being laid twice.
        if (FindLayer(m_Stage, anchor, Stele)) {
            return;
        }
        for (int shape = kSteleShapes; shape > 0; --shape) {
            const std::vector<int> cells = SteleCells(anchor, shape);
            // The empty list has to be ruled out separately: all_of is true for no cells, so that
            // shape would count as filled and lay nothing.
            if (!cells.empty() && std::ranges::all_of(cells, [&](int cell) { return m_Design.Has(cell, mark); })) {
                std::ranges::for_each(cells, [&](int cell) { Lay(cell, {Stele, shape, anchor}); });
                return;
            }
        }
        Refuse(anchor, "no stele has this shape");
    }

    void LaySquare(int corner, char mark, PanelType first, int defence) {
        // The first marked cell lays all four quarters. When the loop in Build comes to the other
        // three, they hold no piece any more and are passed over.
        if (!HoldsPiece(m_Stage, corner)) {
            return;
        }
        for (int quarter = 0; quarter < kQuarters; ++quarter) {
            const int cell = corner + QuarterOffset(quarter);
            if (cell >= kCellCount || !m_Design.Has(cell, mark)) {
                Refuse(corner, "it takes two by two cells");
            }
            Lay(cell, {QuarterType(first, quarter), defence});
        }
    }

    // The foods that the goals ask for take turns.
    void PutFood(int cell) {
        std::vector<MissionInfo> foods = m_Design.goals;
        std::erase_if(foods, [](const MissionInfo& goal) { return goal.type != MissionType::Food; });
        if (foods.empty()) {
            Refuse(cell, "no goal asks for food");
        }
        // With two food goals, the first, third and fifth food marks get the first goal's food and
        // those between get the second's.
        Put(cell, FoodOfGoal(foods[m_Foods++ % foods.size()].kind), ColorType::None);
    }

    // A hole is fed from the same side as the cell that it lies before, so that pieces cross it in a straight line.
    void SetFeeds() {
        for (const int cell : kAllCells) {
            if (IsNeverOpen(m_Stage, cell) || FindLayer(m_Stage, cell, Warp_Out)) {
                continue;
            }
            const DROP_DIR side = m_Feeds[cell].value_or(m_Feed);
            for (auto hole = Neighbour(cell, side); hole && FindLayer(m_Stage, *hole, Default_Empty);
                 hole = Neighbour(*hole, side)) {
                // A side that the hole already has, drawn or from an earlier cell, is kept. The
                // walk still goes on with the side of the cell that it began at.
                m_Feeds[*hole] = m_Feeds[*hole].value_or(side);
            }
        }
        for (const int cell : kAllCells) {
            m_Stage.DropDirs.push_back({m_Feeds[cell].value_or(m_Feed)});
            m_Stage.isUseGravity |= m_Stage.DropDirs.back()[0] != DROP_DIR::U;
        }
        // When all cells are fed from above the list is left empty, so it has either a side for
        // each cell or none at all.
        if (!m_Stage.isUseGravity) {
            m_Stage.DropDirs.clear();
        }
    }

    // Unless the drawing places them, exits and bear starts lie wherever falling pieces come to the board's edge.
    void MarkLineEnds(MissionType family, PanelType marker) {
        if (!std::ranges::count(m_Design.goals, family, &MissionInfo::type) || !CellsWith(m_Stage, marker).empty()) {
            return;
        }
        PerCell<bool> feeds{};
        for (const int cell : kAllCells) {
            const std::optional<int> feeder = Feeder(m_Stage, cell);
            // The feeder of an open cell is no line end, and neither is the feeder of a
            // Fixed_Block, so pieces that stop on such a block have not reached the edge. In an
            // open column that falls straight down, only the lowest cell feeds nothing and gets
            // the marker.
            if (feeder && (!IsNeverOpen(m_Stage, cell) || FindLayer(m_Stage, cell, Fixed_Block))) {
                feeds[*feeder] = true;
            }
        }
        for (const int cell : kAllCells) {
            if (!feeds[cell] && !IsNeverOpen(m_Stage, cell)) {
                Lay(cell, {marker, kUnbreakable});
            }
        }
    }

    // Adds the layers that go without saying, and gives the drawn colour to whatever in the cell can wear it.
    void Finish(int cell) {
        if (FindLayer(m_Stage, cell, Stele) && !FindLayer(m_Stage, cell, Stele_Hide)) {
            Lay(cell, {Stele_Hide, 1});
        }
        // The fish is tested first so that its cell is not cleared by the branch below. Without a
        // drawn cage it gets one of defence 2.
        if (m_Stage.items[cell] == ItemType::Fish) {
            if (!FindLayer(m_Stage, cell, FishCage)) {
                Lay(cell, {FishCage, kFishCageDefence});
            }
        } else if (!HoldsPiece(m_Stage, cell)) {
            Put(cell, ItemType::None, ColorType::None);
        }
        std::vector<PanelData>& layers = m_Stage.panels[cell].listinfo;
        // Layers were appended in the order of options and marks, so they are put into slot order
        // here. The stable sort keeps layers of the same slot in the order they were laid.
        std::ranges::stable_sort(layers, {}, [](const PanelData& layer) { return SlotOf(layer.paneltype); });
        if (m_Colors[cell] == ColorType::None) {
            return;
        }
        // Only a random colour gives way, so a donut stays colourless in a cell marked R while a
        // bomb takes the colour.
        if (m_Stage.colors[cell] == ColorType::Rnd) {
            m_Stage.colors[cell] = m_Colors[cell];
        }
        for (PanelData& layer : layers) {
            if (layer.paneltype == Cracker || layer.paneltype == Ring) {
                layer.defence = static_cast<int>(m_Colors[cell]);
            }
        }
    }

    const Design& m_Design;
    Stage& m_Stage;
    PerCell<ColorType> m_Colors{};
    PerCell<std::optional<DROP_DIR>> m_Feeds;
    DROP_DIR m_Feed = DROP_DIR::U;
    std::optional<PanelType> m_Creator;
    int m_Warps = 0;
    std::size_t m_Foods = 0;
};

} // namespace

void BuildBoard(const Design& design, Stage& stage) {
    BoardBuilder(design, stage).Build();
}

} // namespace vessimor
