/*
 * Finds the cell where a butterfly's hit is worth most, by building lists of candidate cells in
 * order of rank and drawing from the first that is not empty. GetMissionTargetBoards turns a kind
 * of goal into cells, and both the ranking and the goal lists rest on it. For most goals these are
 * the cells that hold the piece or layer, but food leads to the cells it must drop through, and a
 * lizard to what blocks its road or to the feet. The lists are built anew from the board at each
 * call, so they reflect its state at that moment.
 */
#include "pieces/abilities/butterfly_targets.h"

#include "engine/goals/mission_manager.h"
#include "engine/goals/stage_goals.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/routes/lizard_road.h"

namespace vessimor {
namespace {

// Of these, only the first open goal is tried before all the others. One food stands for them all.
constexpr MissionKind kAnyFood = MissionKind::StrawberryCake;
constexpr std::array kFirstGoals = {MissionKind::Stele, MissionKind::Flower, MissionKind::Wax, MissionKind::Lizard,
                                    MissionKind::Wafer, MissionKind::Jam,    kAnyFood,         MissionKind::Pearl,
                                    MissionKind::Fish};
constexpr int kFinishedQuarter = -1;

bool IsFree(const Board& cell) {
    return !cell.m_ItemBrusting && !cell.m_PanelBrusting;
}

// Stricter than IsFree, for lists that look for a piece or a layer. The lists for food, jam and
// breakable layers ask only for IsFree.
bool IsReachable(const Board& cell) {
    return IsFree(cell) && !cell.isExitPanel(PanelType::Bottle_Cage) && !cell.isHitCrow() && !cell.IsRingBoard();
}

template <class Test>
Cells CellsWhere(Test test) {
    // A copy, so that erasing from it leaves the board's own list whole.
    Cells cells = MatchManager::Instance().m_ListBoard;
    std::erase_if(cells, [&](const Ref<Board>& cell) { return !test(*cell); });
    return cells;
}

Cells Holding(ItemType type) {
    return CellsWhere(
        [type](const Board& cell) { return IsReachable(cell) && cell.Holds(type) && cell.IsNowItemBrust(); });
}

// The unfinished quarters of the cake that this cell is a part of.
Cells GetRemainCakeBoard(const Board& cell) {
    // Relies on the four quarter types following each other from Cake_A, row by row. An offset of
    // 3 at X 5, Y 4 gives the anchor X 4, Y 3. The cell must be part of a cake, as CakeQuarter is
    // used without a check.
    const int quarter = static_cast<int>(cell.CakeQuarter()->m_PanelType) - static_cast<int>(PanelType::Cake_A);
    const Board* anchor = MatchManager::Instance().GetBoard(cell.X - quarter % 2, cell.Y - quarter / 2);
    Cells quarters = anchor == nullptr ? Cells{} : anchor->GetBoardAround2X2(0, false);
    std::erase_if(quarters, [](const Ref<Board>& part) {
        // IsCakeBoard has to be tested before CakeQuarter is read.
        return !IsFree(*part) || !part->IsCakeBoard() || part->CakeQuarter()->Defence == kFinishedQuarter;
    });
    return quarters;
}

void Append(Cells& to, const Cells& cells) {
    to.insert(to.end(), cells.begin(), cells.end());
}

Cells CellsUnderFood() {
    const auto holdsLooseFood = [](const Board& cell) {
        return cell.m_Item && IsFood(cell.m_Item->m_ItemType) && !cell.isExitPanel(PanelType::Bottle_Cage) &&
               !cell.isExitPanel(PanelType::Lolly_Cage);
    };
    Cells targets;
    for (const Ref<Board>& food : CellsWhere(holdsLooseFood)) {
        for (const Ref<Board>& cell : food->DropReference()) {
            if (IsFree(*cell) && cell->IsNowBoardBrust()) {
                // A cake cell stands for all the unfinished quarters of its cake. A cell that two
                // foods refer to is added twice.
                Append(targets, cell->IsCakeBoard() ? GetRemainCakeBoard(*cell) : Cells{cell});
            }
        }
    }
    return targets;
}

Board* NextOnRoad(const Board& cell) {
    const LizardLoadPanel* road = LizardLoadPanel::On(&cell);
    // Gives null when the lizard is not on a road, and the caller then moves on to the next
    // lizard.
    return road == nullptr ? nullptr : cell.Neighbour(road->Route().Dir_OutToSQR_DIR());
}

// What blocks a lizard's way, or else the feet that move it.
Cells CellsForLizard() {
    for (const Ref<Board>& lizard : CellsWhere([](const Board& cell) { return cell.Holds(ItemType::Lizard); })) {
        if (Board* next = NextOnRoad(*lizard);
            next != nullptr && (next->IsDestoryPanelFixed() || next->IsPanelCage())) {
            // The first lizard found to be blocked settles the matter: if its obstacle can't be
            // reached, the feet are taken without a look at the other lizards.
            return IsReachable(*next) ? Cells{next} : Holding(ItemType::Foot);
        }
    }
    return Holding(ItemType::Foot);
}

bool WantsJam(const Board& cell) {
    // Jam can go on a bare cell, or on one whose front panel can burst and still has at least one
    // layer of defence.
    const bool canBeCleared = cell.m_ListPanel.empty() ||
                              (cell.m_ListPanel.front()->Kind().PanelBrust && cell.m_ListPanel.front()->Defence >= 1);
    return IsFree(cell) && !cell.IsPanelNeverMission() && !cell.IsJamBoard() && canBeCleared;
}

bool HasLayerFor(const Board& cell, MissionKind kind, PanelType layer) {
    // The last two conditions bind one kind each: a wafer must be one that a hit would destroy
    // now, and a stele needs its Stele_Hide panel as well. Other kinds pass them both.
    return IsReachable(cell) && cell.isExitPanel(layer) &&
           (kind != MissionKind::Wafer || cell.IsNowPanelBrustDestroy()) &&
           (kind != MissionKind::Stele || cell.isExitPanel(PanelType::Stele_Hide));
}

Cells FirstGoalTargets(bool isJam) {
    const std::vector<MissionInfo>& goals = MissionManager::Instance().List_MsInfo_PC;
    for (const MissionKind kind : kFirstGoals) {
        const auto isOpen = [kind](const MissionInfo& goal) {
            // All foods count as kAnyFood, since CellsUnderFood makes no difference between them.
            return goal.count > 0 && (IsFood(goal.kind) ? kAnyFood : goal.kind) == kind;
        };
        // Returns even if the list is empty. With Stele and Flower both open and no stele to hit,
        // Flower isn't tried here but comes up in OtherGoalTargets. A jam goal is passed over
        // unless the butterfly carries jam.
        if ((kind != MissionKind::Jam || isJam) && std::ranges::any_of(goals, isOpen)) {
            return GetMissionTargetBoards(kind);
        }
    }
    return {};
}

Cells OtherGoalTargets() {
    Cells targets;
    for (const auto& [type, kind, count] : MissionManager::Instance().List_MsInfo_PC) {
        // These kinds are served by FirstGoalTargets alone, so while another first goal is open
        // ahead of them they get no list of their own.
        if (count > 0 && kind != MissionKind::Stele && kind != MissionKind::Wafer && kind != MissionKind::Jam &&
            !IsFood(kind)) {
            Append(targets, GetMissionTargetBoards(kind));
        }
    }
    return targets;
}

Cells BreakableLayers() {
    return CellsWhere([](const Board& cell) {
        return IsFree(cell) && cell.IsNowPanelBrustDestroy() && cell.m_ListPanel.back()->Defence != kFinishedQuarter;
    });
}

} // namespace

Cells GetMissionTargetBoards(MissionKind kind) {
    // The cast below needs the colour kinds to have the same values as the matching ColorType
    // entries.
    if (kind >= MissionKind::Red && kind <= MissionKind::Orange) {
        Cells cells = Holding(ItemType::Normal);
        std::erase_if(cells,
                      [kind](const Ref<Board>& cell) { return cell->m_Item->m_Color != static_cast<ColorType>(kind); });
        return cells;
    }
    if (IsFood(kind)) {
        return CellsUnderFood();
    }
    switch (kind) {
    case MissionKind::Donut: return Holding(ItemType::Donut);
    case MissionKind::Spiral: return Holding(ItemType::Spiral);
    case MissionKind::Bottle: return Holding(ItemType::Key);
    case MissionKind::TimeBomb: return Holding(ItemType::TimeBomb);
    case MissionKind::Bear: return Holding(ItemType::JellyBear);
    case MissionKind::Fish: return Holding(ItemType::Fish);
    case MissionKind::Lizard: return CellsForLizard();
    case MissionKind::Jam: return CellsWhere(WantsJam);
    default: break;
    }
    // Kinds not handled above are sought as panel layers. One without a layer type gives an empty
    // list, and the search goes on to the next choice.
    const std::optional<PanelType> layer = MissionToType(kind);
    return layer ? CellsWhere([&](const Board& cell) { return HasLayerFor(cell, kind, *layer); }) : Cells{};
}

Board* GetFlyTargetBoard(bool isJam) {
    // Best choice first. These are functions rather than lists, so a later list is built only if
    // those before it came out empty. Keys and crows are tried without asking whether such a goal
    // is open.
    const std::function<Cells()> choices[] = {
        [] { return GetMissionTargetBoards(MissionKind::Bottle); },
        [] { return GetMissionTargetBoards(MissionKind::Crow); },
        [isJam] { return FirstGoalTargets(isJam); },
        OtherGoalTargets,
        BreakableLayers,
        [] { return CellsWhere([](const Board& cell) { return IsFree(cell) && cell.IsNowItemBrust(); }); },
    };
    for (const auto& choice : choices) {
        if (const Cells cells = choice(); !cells.empty()) {
            return PickOne(cells).Get();
        }
    }
    // Reached only when all the lists are empty, down to the last one, which takes free cells
    // whose piece can burst.
    return nullptr;
}

} // namespace vessimor
