/*
 * Rearranges, checks and counts whole stage records. FlipStage and TurnStage differ only in the
 * Symmetry they hand to MoveCells, which moves the contents of each cell and lets MoveLayer
 * correct the layers that depend on a direction. Both can change the feeds but leave isUseGravity
 * alone, so SettleGravity has to run before that flag is read again. StageWarnings judges by the
 * sums of TotalsOf, while DescribeCounts keeps tallies of its own.
 */
#include "editor/record/stage_edits.h"

#include "core/route_info.h"
#include "core/shapes.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

// Serves as the last row as well as the last column, so the flip and the turn rely on a square
// board.
constexpr int kLast = MatchDefine::MaxX - 1;
constexpr int kFewestPlainPieces = 3;

// Where a flip or a turn takes each thing; the lists are indexed by the old value.
struct Symmetry {
    int (*cell)(int x, int y);
    std::array<int, 4> quarters;
    std::array<RouteDir, 4> sides;
    std::array<DROP_DIR, 4> feeds;
    std::array<int, 5> steleShapes; // from shape 1 on

    int Target(int index) const { return cell(index % MatchDefine::MaxX, index / MatchDefine::MaxX); }
};

// Quarters are numbered top left, top right, bottom left, bottom right, so a flip swaps 0 with 2
// and 1 with 3. Left and right sides and feeds keep their places.
constexpr Symmetry kFlip{[](int x, int y) { return CellIndex(x, kLast - y); },
                         {2, 3, 0, 1},
                         {RouteDir::Left, RouteDir::Bottom, RouteDir::Right, RouteDir::Top},
                         {DROP_DIR::D, DROP_DIR::U, DROP_DIR::L, DROP_DIR::R},
                         {1, 2, 3, 4, 5}};

// The top right cell (kLast, 0) goes to (0, 0) and the top left one to (0, kLast). The other lists
// must make the same move: quarter 1 becomes 0, and a feed from U becomes one from L.
constexpr Symmetry kTurn{[](int x, int y) { return CellIndex(y, kLast - x); },
                         {2, 0, 3, 1},
                         {RouteDir::Bottom, RouteDir::Left, RouteDir::Top, RouteDir::Right},
                         {DROP_DIR::L, DROP_DIR::R, DROP_DIR::D, DROP_DIR::U},
                         {2, 1, 3, 5, 4}};

template <class E>
E Mapped(E value, const std::array<E, 4>& map) {
    const auto index = static_cast<std::size_t>(value);
    // Values past the fourth have no direction to change and stay as they are, as DROP_DIR::List
    // does.
    return index < map.size() ? map[index] : value;
}

void MoveStele(PanelData& stele, const Symmetry& symmetry) {
    // The old shape and anchor are needed to find the cells, so this comes before either is
    // overwritten.
    const std::vector<int> cells = SteleCells(stele.value, stele.defence);
    if (cells.empty()) {
        return;
    }
    stele.defence = symmetry.steleShapes.at(stele.defence - 1);
    // The anchor is the lowest index among the cells, and moving the old one is not enough. If a
    // stele covers (2, 0) and (3, 0), a turn takes them to (0, kLast - 2) and (0, kLast - 3), so
    // the new anchor comes from the second cell.
    stele.value = kCellCount;
    for (const int cell : cells) {
        stele.value = std::min(stele.value, symmetry.Target(cell));
    }
}

void MoveLayer(PanelData& layer, const Symmetry& symmetry) {
    if (const auto first = FirstQuarterOf(layer.paneltype)) {
        // Works only while the four quarters of a kind are consecutive in PanelType.
        const int quarter = static_cast<int>(layer.paneltype) - static_cast<int>(*first);
        layer.paneltype = static_cast<PanelType>(static_cast<int>(*first) + symmetry.quarters.at(quarter));
    } else if (layer.paneltype == PanelType::Stele) {
        MoveStele(layer, symmetry);
    } else if (IsRoute(layer.paneltype)) {
        RouteInfo route = RouteInfo::FromJson(layer.addData);
        route.Dir_In = Mapped(route.Dir_In, symmetry.sides);
        route.Dir_Out = Mapped(route.Dir_Out, symmetry.sides);
        layer.addData = route.ToJson();
    }
}

void MoveCells(Stage& stage, const Symmetry& symmetry) {
    // Targets overwrite cells that are still to be read as sources, so all reading is done from a
    // copy.
    const Stage old = stage;
    for (int source = 0; source < kCellCount; ++source) {
        const int target = symmetry.Target(source);
        stage.items[target] = old.items[source];
        stage.colors[target] = old.colors[source];
        stage.panels[target] = old.panels[source];
        for (PanelData& layer : stage.panels[target].listinfo) {
            MoveLayer(layer, symmetry);
        }
        if (!old.DropDirs.empty()) {
            stage.DropDirs.at(target) = old.DropDirs.at(source);
            for (DROP_DIR& feed : stage.DropDirs[target]) {
                feed = Mapped(feed, symmetry.feeds);
            }
        }
    }
}

// In the order they are first met.
using Tally = std::vector<std::pair<std::string_view, int>>;

// The tally keeps the view and not the text, so the name must outlive it.
void Count(Tally& tally, std::string_view name) {
    const auto found = std::ranges::find(tally, name, &Tally::value_type::first);
    ++(found != tally.end() ? *found : tally.emplace_back(name, 0)).second;
}

} // namespace

Stage MakeDefaultStage() {
    Stage stage;
    stage.panels.fill({{{PanelType::Default_Full, -1}}});
    stage.items.fill(ItemType::Normal);
    stage.colors.fill(ColorType::Rnd);
    stage.appearColor.fill(true);
    // Goes by the order of TOGGLE_TYPE: DEFAULT to TIMEBOMB spawn in all columns, and MYSTERY and
    // the later kinds in none.
    for (const SpawnKind& kind : kSpawnKinds) {
        (stage.*kind.columns).fill(kind.type <= TOGGLE_TYPE::TIMEBOMB);
    }
    return stage;
}

void FlipStage(Stage& stage) {
    MoveCells(stage, kFlip);
}

void TurnStage(Stage& stage) {
    MoveCells(stage, kTurn);
}

void SettleGravity(Stage& stage) {
    // Any feed other than U is enough, and that includes a List mark.
    stage.isUseGravity = std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& feeds) {
        return std::ranges::any_of(feeds, [](DROP_DIR feed) { return feed != DROP_DIR::U; });
    });
    if (!stage.isUseGravity) {
        for (const SpawnKind& kind : kSpawnKinds) {
            stage.*kind.rows = kOpenSpawnLine;
        }
    }
}

std::vector<std::string> StageWarnings(const Stage& stage, int number) {
    StageTotals totals = TotalsOf(stage);
    std::vector<std::string> warnings;
    // Asks for the key and not the sum, because a layer with a defence of -1 pulls its sum below
    // zero. The message says that a lizard map holds a conveyor belt or a colour changer.
    if (stage.isLizardMission &&
        (totals.panels.contains(PanelType::ConveyerBelt) || totals.panels.contains(PanelType::MagicColor))) {
        warnings.push_back(fmt::format("{} 스테이지 도마뱀 맵에 컨베이어밸트 또는 색변환 장치 존재", number));
    }
    // A stage without plain pieces has no such key; the lookup adds it with 0, which warns as
    // well. The message says that there are fewer than 3 basic blocks.
    if (totals.items[ItemType::Normal] < kFewestPlainPieces) {
        warnings.push_back(fmt::format("{} 스테이지에 기본블럭 3개 미만", number));
    }
    return warnings;
}

std::string DescribeCounts(const Stage& stage) {
    Tally items;
    Tally layers;
    for (int i = 0; i < kCellCount; ++i) {
        if (stage.items[i] != ItemType::None && stage.items[i] != ItemType::Normal) {
            Count(items, EnumName(stage.items[i]));
        }
        // Counts layers, so a stele adds one for each cell that it covers, unlike in TotalsOf.
        for (const PanelData& layer : stage.panels[i].listinfo) {
            if (SlotOf(layer.paneltype) != PanelSort::Default) {
                Count(layers, EnumName(layer.paneltype));
            }
        }
    }
    std::string text;
    for (const Tally& tally : {items, layers}) {
        for (const auto& [name, count] : tally) {
            text += fmt::format("{}\n[FFFF00]{}[-]\n", name, count);
        }
    }
    return text;
}

StageTotals TotalsOf(const Stage& stage) {
    StageTotals totals;
    for (int i = 0; i < kCellCount; ++i) {
        ++totals.items[stage.items[i]];
        for (const PanelData& layer : stage.panels[i].listinfo) {
            // Each cell of a stele holds a layer with the same anchor in its value, and only the
            // cell at the anchor adds 1.
            totals.panels[layer.paneltype] +=
                layer.paneltype == PanelType::Stele ? int{layer.value == i} : layer.defence;
        }
    }
    return totals;
}

} // namespace vessimor
