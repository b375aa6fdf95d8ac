/*
 * Tests a finished Stage against the rules of a playable board and returns a sentence for each
 * breach, or an empty list. The checks only read the stage and append to one list, and a failed
 * rule does not stop the rest, so a single run reports everything it finds. Limits, goals and
 * creatures are judged for the whole board, layers and multi-cell pieces cell by cell, and last
 * come the paths of falling pieces and the routes of belts and roads. Problems tied to a cell
 * start with its name.
 */
#include "stages/stage_rules.h"

#include "core/cell_names.h"
#include "core/route_info.h"
#include "stages/board_builder.h"
#include "stages/stage_survey.h"
#include "stages/tuning.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

using enum PanelType;

constexpr std::size_t kMostGoals = 4;
constexpr int kFewestColors = 3;
constexpr int kFewestPlainPieces = 3;
// Beyond uses a RouteDir as an index here, so reordering these would send routes the wrong way.
constexpr std::array kSides = {DROP_DIR::L, DROP_DIR::U, DROP_DIR::R, DROP_DIR::D}; // In the order of RouteDir.

class StageChecker {
public:
    // Keeps a reference, so the stage must outlive the checker.
    explicit StageChecker(const Stage& stage) : m_Stage(stage) {}

    // The list is a member and is not cleared, so a checker is meant for a single call; CheckStage
    // makes a new one each time.
    Problems Check() {
        CheckLimits();
        CheckGoals();
        CheckCreatures();
        for (const int cell : kAllCells) {
            CheckLayers(cell);
            CheckSquare(cell, Cake_A);
            CheckSquare(cell, JewelTree_A);
            CheckStele(cell);
        }
        CheckFlow();
        CheckRoutes(ConveyerBelt);
        CheckRoutes(LizardLoad);
        return m_Problems;
    }

private:
    // `holds` is the rule as it should be, while `problem` words its breach.
    void Require(bool holds, std::string_view problem) {
        if (!holds) {
            m_Problems.emplace_back(problem);
        }
    }

    void Require(bool holds, int cell, std::string_view problem) {
        if (!holds) {
            m_Problems.push_back(fmt::format("{} {}", CellName(cell), problem));
        }
    }

    bool Has(PanelType type) const { return !CellsWith(m_Stage, type).empty(); }
    bool Asks(MissionKind kind) const { return std::ranges::count(m_Stage.missionInfo, kind, &MissionInfo::kind) > 0; }

    void CheckLimits() {
        Require(m_Stage.limit_Move >= kFewestMoves && m_Stage.limit_Move <= kMostMoves, "too few or too many moves");
        // Strictly rising from above 0, so equal scores are refused as well.
        Require(0 < m_Stage.scoreStar1 && m_Stage.scoreStar1 < m_Stage.scoreStar2 &&
                    m_Stage.scoreStar2 < m_Stage.scoreStar3,
                "the star scores do not rise");
        Require(std::ranges::count(m_Stage.appearColor, true) >= kFewestColors, "too few colours");
        Require(CountPieces(m_Stage, ItemType::Normal) >= kFewestPlainPieces, "too few plain pieces");
        Require(std::ranges::any_of(kAllCells, [&](int cell) { return HasRoomForMove(cell); }), "no opening move");
    }

    // The opening shuffle finds the colours; the board must have a free piece that can be swapped into a line of three.
    bool HasRoomForMove(int cell) const {
        const auto plain = [&](std::optional<int> other) { return other && m_Stage.items[*other] == ItemType::Normal; };
        const auto free = [&](std::optional<int> other) { return plain(other) && IsFree(m_Stage, *other); };
        // `cell` is the end of a line that goes on for two plain pieces towards `along`. The third
        // piece is swapped in from one of the other three sides: with plain pieces at the two
        // cells to the right, a free piece to the left, above or below will do. Both swapped
        // pieces must be free, while the two that stay put need only be plain. The && order keeps
        // `next` from being read when it is off the board.
        return free(cell) && std::ranges::any_of(kSides, [&](DROP_DIR along) {
                   const std::optional<int> next = Neighbour(cell, along);
                   return plain(next) && plain(Neighbour(*next, along)) &&
                          std::ranges::any_of(
                              kSides, [&](DROP_DIR from) { return from != along && free(Neighbour(cell, from)); });
               });
    }

    void CheckGoals() {
        const std::vector<MissionInfo>& goals = m_Stage.missionInfo;
        Require(!goals.empty() && goals.size() <= kMostGoals, "too few or too many goals");
        // The main family may be that of any goal, not just the first.
        Require(std::ranges::count(goals, m_Stage.missionType, &MissionInfo::type) > 0,
                "no goal is of the main family");
        Require(!Asks(MissionKind::Score) || goals.size() == 1, "a score goal does not stand alone");
        Require(!Has(Stele) || Asks(MissionKind::Stele), "the steles are no goal");
        for (const MissionKind kind : {MissionKind::Pearl, MissionKind::Flower, MissionKind::Wax,
                                       MissionKind::WhiteCake, MissionKind::Hamburger}) {
            Require(!Asks(kind), fmt::format("{} cannot be a goal", EnumName(kind)));
        }
        for (const MissionInfo& goal : goals) {
            const std::string_view name = EnumName(goal.kind);
            const auto flag = FamilyFlag(goal.type);
            // Some families have no flag, and for those only the match between kind and family
            // counts.
            Require(goal.type == FamilyOf(goal.kind) && (!flag || m_Stage.*flag),
                    fmt::format("{} lacks its family's flag", name));
            // For kinds that are not counted on the board, value_or puts the goal's own count on
            // both sides, so only the test above 0 remains. With 12 on the board, a goal of 10 is
            // a problem.
            Require(goal.count > 0 && CountOnBoard(m_Stage, goal.kind).value_or(goal.count) == goal.count,
                    fmt::format("the count of {} is not what the board holds", name));
        }
    }

    void CheckCreatures() {
        Require(CountPieces(m_Stage, ItemType::Misson_Food5) + CountPieces(m_Stage, ItemType::Misson_Food6) == 0,
                "only foods 1 to 4 are served");
        Require(!m_Stage.isFoodMission || Has(FoodArrive), "the food has no exit");
        Require(!m_Stage.isBearMission || Has(JellyBearStart), "the bears have no start");
        // Bears may come from a start or stand on the board from the beginning, and either is
        // enough to rule out that goal.
        const bool bears = Has(JellyBearStart) || CountPieces(m_Stage, ItemType::JellyBear) > 0;
        Require(!bears || !Asks(MissionKind::TimeBomb), "a bear could replace a time bomb that is a goal");

        const int lizards = CountPieces(m_Stage, ItemType::Lizard);
        // Either one without the other is a problem, so the rules apply as soon as a lizard or a
        // road is there.
        if (lizards > 0 || Has(LizardLoad)) {
            Require(lizards == 1, "there is not exactly one lizard");
            Require(Has(LizardLoad), "the lizard has no road");
            Require(!Has(ConveyerBelt) && !Has(MagicColor), "a lizard shares the board with belts or colour changers");
        }
    }

    void CheckLayers(int cell) {
        const std::vector<PanelData>& layers = m_Stage.panels[cell].listinfo;
        const auto slot = [](const PanelData& layer) { return SlotOf(layer.paneltype); };
        // Looks for two neighbouring layers whose slots do not rise. Slots 0, 1, 3 pass; 0, 2, 2
        // fail because two layers share a slot, and 0, 3, 1 because the order is wrong. The test
        // for emptiness must come first, as layers[0] is read next.
        Require(!layers.empty() && slot(layers[0]) == PanelSort::Default &&
                    std::ranges::adjacent_find(layers, std::greater_equal{}, slot) == layers.end(),
                cell, "does not store its layers bottom first, one to a slot");
        Require(layers.size() < 2 || layers[0].paneltype == Default_Full, cell, "has layers but no ground");
        const bool floor = FindLayer(m_Stage, cell, Wafer_floor) || FindLayer(m_Stage, cell, Stele_Hide);
        Require(!floor || !IsNeverOpen(m_Stage, cell), cell, "has a floor that can never be reached");
    }

    void CheckSquare(int cell, PanelType first) {
        for (int quarter = 0; quarter < kQuarters; ++quarter) {
            const PanelData* layer = FindLayer(m_Stage, cell, QuarterType(first, quarter));
            if (!layer) {
                continue;
            }
            // Stepping back by the quarter's offset gives the cell where the whole square begins.
            // The result may lie before the board or at its far edge, where the square would run
            // off, so the corner's diagonal neighbour must be on the board too. Every quarter is
            // tested for itself, so a broken square is reported once for each quarter it still
            // has.
            const int corner = cell - QuarterOffset(quarter);
            const bool whole = corner >= 0 && IsOnBoard(CellX(corner) + 1, CellY(corner) + 1) &&
                               std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int other) {
                                   return FindLayer(m_Stage, corner + QuarterOffset(other), QuarterType(first, other));
                               });
            Require(whole, cell, "is a quarter of nothing whole");
            Require(first != Cake_A || layer->defence == kCakeDefence, cell, "is a cake of the wrong defence");
        }
    }

    void CheckStele(int cell) {
        if (const PanelData* stele = FindLayer(m_Stage, cell, Stele)) {
            // Each part carries the data of the whole stele, from which its cells are worked out.
            // This cell must be among them, and all of them must hold an identical layer, so parts
            // of two steles cannot pass as one.
            const std::vector<int> cells = SteleCells(stele->value, stele->defence);
            Require(std::ranges::count(cells, cell) && std::ranges::all_of(cells,
                                                                           [&](int other) {
                                                                               const PanelData* part =
                                                                                   FindLayer(m_Stage, other, Stele);
                                                                               return part && *part == *stele;
                                                                           }),
                    cell, "is a part of no whole stele");
            Require(FindLayer(m_Stage, cell, Stele_Hide), cell, "leaves its stele uncovered");
        }
    }

    // Follows the feeders upstream until they end, reach a cell that is never open, or come back
    // to where they began.
    bool FeedsItself(int cell) const {
        std::optional<int> feeder = cell;
        // The limit matters when the path runs into a circle that this cell is not part of. If a
        // is fed by b, and b and c feed each other, the walk from a would never end; a is passed,
        // and b and c are reported.
        for (int step = 0; step <= kCellCount && feeder && !IsNeverOpen(m_Stage, *feeder); ++step) {
            feeder = Feeder(m_Stage, *feeder);
            if (feeder == cell) {
                return true;
            }
        }
        return false;
    }

    void CheckFlow() {
        const PerCell<bool> fills = CellsThatFill(m_Stage);
        for (const int cell : kAllCells) {
            // Cells that never open need no pieces, so being unfed is no problem for them.
            if (IsNeverOpen(m_Stage, cell)) {
                continue;
            }
            Require(!FeedsItself(cell), cell, "is fed in a circle");
            Require(fills[cell], cell, "never fills");
            const std::optional<int> feeder = Feeder(m_Stage, cell);
            const bool fromEntry = feeder && FindLayer(m_Stage, *feeder, Warp_In);
            // Works in both directions: a cell with a Warp_Out must be fed from a Warp_In, and a
            // cell fed from a Warp_In must have a Warp_Out.
            Require(fromEntry == (FindLayer(m_Stage, cell, Warp_Out) != nullptr), cell,
                    "is on the wrong side of a warp");
        }
    }

    std::optional<RouteInfo> RouteAt(std::optional<int> cell, PanelType type) const {
        // Accepts no cell, so a step off the board simply yields no route.
        const PanelData* layer = cell ? FindLayer(m_Stage, *cell, type) : nullptr;
        return layer ? std::optional(RouteInfo::FromJson(layer->addData)) : std::nullopt;
    }

    static std::optional<int> Beyond(int cell, RouteDir side) {
        return Neighbour(cell, kSides.at(static_cast<int>(side)));
    }

    // When every cell is linked both ways, each route runs from its Start to an End.
    void CheckRoutes(PanelType type) {
        for (const int cell : CellsWith(m_Stage, type)) {
            // CellsWith lists only cells that have this layer, so there is a route to dereference.
            const RouteInfo route = *RouteAt(cell, type);
            const auto links = [&](RouteDir side, RouteDir RouteInfo::*back, RouteType barred) {
                // The neighbour on that side must belong to the same route and must point back
                // here. If this cell sends right, the cell to its right has to take in from the
                // left. `barred` refuses an End as the cell before and a Start as the cell after,
                // where two routes would touch.
                const std::optional<RouteInfo> other = RouteAt(Beyond(cell, side), type);
                return other && other->WaropIndex == route.WaropIndex && other->Type != barred &&
                       Beyond(*Beyond(cell, side), *other.*back) == cell;
            };
            const bool start = route.Type == RouteType::Start;
            const bool end = route.Type == RouteType::End;
            // A Start has no cell before it; instead its WaropIndex must be its own cell number,
            // and links makes the neighbours share that index along the route.
            Require(start ? route.WaropIndex == cell : links(route.Dir_In, &RouteInfo::Dir_Out, RouteType::End), cell,
                    "is on a route without a start");
            Require(end || links(route.Dir_Out, &RouteInfo::Dir_In, RouteType::Start), cell,
                    "is on a route without an end");
            if (type == LizardLoad) {
                Require(!start || m_Stage.items[cell] == ItemType::Lizard, cell, "starts a road without the lizard");
                // The road's last cell needs the exit, and every other cell must be able to open,
                // or the lizard could not pass.
                Require(end ? FindLayer(m_Stage, cell, LizardArrive) != nullptr : !IsNeverOpen(m_Stage, cell), cell,
                        "keeps the lizard from its exit");
            }
        }
    }

    const Stage& m_Stage;
    Problems m_Problems;
};

} // namespace

Problems CheckStage(const Stage& stage) {
    return StageChecker(stage).Check();
}

} // namespace vessimor
