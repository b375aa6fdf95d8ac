/*
 * Answers questions about a stage record by reading its layers, pieces and drop directions,
 * without playing a move or changing the record. Lookups of a layer in a cell lie at the bottom,
 * and the tests for solid, permanent and swappable cells add the properties of each layer's kind.
 * The flow of pieces builds on both: a cell is traced back to the one that feeds it, and a
 * repeated sweep spreads that over the board. Goal sizes are counted from the same lookups.
 */
#include "stages/stage_survey.h"

#include "core/cell_names.h"
#include "core/kinds.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace vessimor {
namespace {

using enum PanelType;

// Throws rather than returning null, so the tests below can read the kind's properties without a
// check.
const PanelKind& KindOf(PanelType type) {
    const PanelKind* kind = FindPanelKind(type);
    if (kind == nullptr) {
        throw std::runtime_error("the game has no layer " + std::string(EnumName(type)));
    }
    return *kind;
}

// The lizard's exit is only a marker, but nothing else may enter its cell.
bool IsSolid(PanelType type) {
    return !KindOf(type).ItemExist || type == LizardArrive;
}

// A solid layer that can be destroyed does not count, since the cell opens once it is gone.
bool IsPermanent(PanelType type) {
    return IsSolid(type) && !KindOf(type).PanelDestroy;
}

bool IsCreator(PanelType type) {
    return type == Creator_Empty || IsKindCreator(type);
}

template <class Test>
bool AnyLayer(const Stage& stage, int cell, Test test) {
    return std::ranges::any_of(stage.panels.at(cell).listinfo, test, &PanelData::paneltype);
}

// A kind whose defence is counted in layers adds the defence left in each cell, any other adds one
// per cell. Two cells with defences 3 and 2 give 5, or 2 for a kind without layers.
int CountLayers(const Stage& stage, PanelType type) {
    int layers = 0;
    for (const int cell : CellsWith(stage, type)) {
        // CellsWith lists only cells where FindLayer succeeds, so the pointer is not null here.
        layers += KindOf(type).defence == PanelKind::Defence::Layers ? FindLayer(stage, cell, type)->defence : 1;
    }
    return layers;
}

std::optional<int> WarpEntry(const Stage& stage, const PanelData& exit) {
    for (const int cell : CellsWith(stage, Warp_In)) {
        if (FindLayer(stage, cell, Warp_In)->value == exit.value) {
            return cell;
        }
    }
    return std::nullopt;
}

// A cell whose own line cannot deliver takes from either cell beside its feeder, if that is fed the same way.
bool FillsFromSide(const Stage& stage, int cell, const PerCell<bool>& fills) {
    // With pieces coming from above, the cell at x 3, y 4 has the cell at 3, 3 before it and may
    // take from 2, 3 or 4, 3. Both must already be marked as filling and be fed from above too.
    const DROP_DIR side = FeedSide(stage, cell);
    const bool upright = side == DROP_DIR::U || side == DROP_DIR::D;
    const std::optional<int> before = Neighbour(cell, side);
    const std::array across = upright ? std::array{DROP_DIR::L, DROP_DIR::R} : std::array{DROP_DIR::U, DROP_DIR::D};
    return before && std::ranges::any_of(across, [&](DROP_DIR way) {
               const std::optional<int> source = Neighbour(*before, way);
               return source && fills[*source] && FeedSide(stage, *source) == side;
           });
}

bool Fills(const Stage& stage, int cell, const PerCell<bool>& fills) {
    const std::optional<int> feeder = Feeder(stage, cell);
    if (!feeder) {
        // Without a feeder, the cell depends on the spawn flag of its column, and under gravity on
        // that of its row as well.
        return stage.defaultSpawnLine[CellX(cell)] && (!stage.isUseGravity || stage.defaultSpawnLineY[CellY(cell)]);
    }
    return fills[*feeder] || AnyLayer(stage, *feeder, IsCreator) || FillsFromSide(stage, cell, fills);
}

template <class Test>
int CountCells(Test test) {
    return static_cast<int>(std::ranges::count_if(kAllCells, test));
}

} // namespace

// Gives the first layer of that type. The pointer leads into the stage's own vector, so it must
// not outlive the stage or a change to that cell's layers.
const PanelData* FindLayer(const Stage& stage, int cell, PanelType type) {
    const std::vector<PanelData>& layers = stage.panels.at(cell).listinfo;
    const auto found = std::ranges::find(layers, type, &PanelData::paneltype);
    return found == layers.end() ? nullptr : &*found;
}

std::vector<int> CellsWith(const Stage& stage, PanelType type) {
    std::vector<int> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells), [&](int cell) { return FindLayer(stage, cell, type); });
    return cells;
}

int CountPieces(const Stage& stage, ItemType type) {
    return static_cast<int>(std::ranges::count(stage.items, type));
}

bool HoldsPiece(const Stage& stage, int cell) {
    return !AnyLayer(stage, cell, IsSolid);
}

bool IsNeverOpen(const Stage& stage, int cell) {
    return AnyLayer(stage, cell, IsPermanent);
}

bool IsFree(const Stage& stage, int cell) {
    // A single layer whose kind forbids switching is enough to hold the piece in place.
    return HoldsPiece(stage, cell) && stage.items[cell] != ItemType::Lizard &&
           !AnyLayer(stage, cell, [](PanelType type) { return !KindOf(type).ItemSwitch; });
}

std::optional<int> Neighbour(int cell, DROP_DIR side) {
    // Each comparison counts as 0 or 1, so x grows to the right and y grows downwards. A step over
    // the edge gives nothing.
    const int x = CellX(cell) + (side == DROP_DIR::R) - (side == DROP_DIR::L);
    const int y = CellY(cell) + (side == DROP_DIR::D) - (side == DROP_DIR::U);
    return IsOnBoard(x, y) ? std::optional(CellIndex(x, y)) : std::nullopt;
}

DROP_DIR FeedSide(const Stage& stage, int cell) {
    return stage.isUseGravity ? stage.DropDirs.at(cell).at(0) : DROP_DIR::U;
}

std::optional<int> Feeder(const Stage& stage, int cell) {
    // The warp is looked up only for the starting cell, and it takes precedence over the cell's
    // drop direction.
    if (const PanelData* exit = FindLayer(stage, cell, Warp_Out)) {
        return WarpEntry(stage, *exit);
    }
    std::optional<int> feeder = cell;
    for (int step = 0; step < kCellCount; ++step) {
        // Each hole passes the walk on by its own feed side, so the path may bend. From y 4 with
        // holes at y 3 and 2 and pieces falling down, the answer is y 1; if the holes reach the
        // edge, it is nothing.
        feeder = Neighbour(*feeder, FeedSide(stage, *feeder));
        if (!feeder || !FindLayer(stage, *feeder, Default_Empty)) {
            return feeder;
        }
    }
    // After as many steps as there are cells, the walk must have been repeating itself.
    return cell;
}

PerCell<bool> CellsThatFill(const Stage& stage) {
    PerCell<bool> fills{};
    // The exchange reads the flag and clears it, so sweeping goes on until a whole pass marks
    // nothing new. Repeats are needed because a feeder may have a higher index than the cell it
    // feeds. Marks are never taken back, which guarantees an end and makes the result independent
    // of the sweep order.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const int cell : kAllCells) {
            if (!fills[cell] && !IsNeverOpen(stage, cell) && Fills(stage, cell, fills)) {
                fills[cell] = grew = true;
            }
        }
    }
    return fills;
}

std::optional<int> CountOnBoard(const Stage& stage, MissionKind kind) {
    static const std::map<MissionKind, PanelType> kLayerGoals = {
        {MissionKind::Bread, Bread_Block}, {MissionKind::LollyCage, Lolly_Cage},    {MissionKind::IceCage, Ice_Cage},
        {MissionKind::Cracker, Cracker},   {MissionKind::Bottle, Bottle_Cage},      {MissionKind::S_Tree, S_Tree},
        {MissionKind::Wafer, Wafer_floor}, {MissionKind::IceCream, IceCream_Block}, {MissionKind::Crow, Crow}};
    if (const auto layer = kLayerGoals.find(kind); layer != kLayerGoals.end()) {
        return CountLayers(stage, layer->second);
    }
    switch (kind) {
    case MissionKind::TimeBomb: return CountPieces(stage, ItemType::TimeBomb);
    case MissionKind::Lizard: return CountPieces(stage, ItemType::Lizard);
    case MissionKind::Fish: return CountPieces(stage, ItemType::Fish);
    case MissionKind::Jam:
        // Jam is counted the other way round: the goal is the cells that still lack it, leaving
        // out those that can never open.
        return CountCells([&](int cell) { return !IsNeverOpen(stage, cell) && !FindLayer(stage, cell, Jam); });
    case MissionKind::Stele:
        return CountCells([&](int cell) {
            const PanelData* stele = FindLayer(stage, cell, Stele);
            // Only the cell whose layer value is its own index counts, so layers that name another
            // cell add nothing.
            return stele && stele->value == cell;
        });
    default: return std::nullopt;
    }
}

bool Stage::*FamilyFlag(MissionType family) {
    static const std::map<MissionType, bool Stage::*> kFlags = {
        {MissionType::OrderN, &Stage::isOrderNMission}, {MissionType::OrderS, &Stage::isOrderSMission},
        {MissionType::Wafer, &Stage::isWaferMission},   {MissionType::Food, &Stage::isFoodMission},
        {MissionType::Bear, &Stage::isBearMission},     {MissionType::IceCream, &Stage::isIceCreamMission},
        {MissionType::Jam, &Stage::isJamMission},       {MissionType::Score, &Stage::isScoreMission},
        {MissionType::Crow, &Stage::isCrowMission},     {MissionType::Lizard, &Stage::isLizardMission},
        {MissionType::Fish, &Stage::isFishMission}};
    const auto flag = kFlags.find(family);
    // The result is a pointer to a member, to be applied to a stage with .* after a check for
    // null.
    return flag == kFlags.end() ? nullptr : flag->second;
}

} // namespace vessimor
