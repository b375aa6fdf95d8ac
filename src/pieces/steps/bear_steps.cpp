/*
 * Moves the bears up the board, then brings in new ones, as two steps that follow each other. Both
 * ask AreAllBearsCaught: once the goal is met, the first turns the remaining bears into normal
 * pieces and the second adds none. Jumps and spawns run as rules, which ItemStep waits for.
 */
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/creatures/jelly_bear_item.h"
#include "pieces/piece_motion.h"
#include "pieces/steps/item_steps.h"

namespace vessimor {
namespace {

constexpr float kDismissVolume = 0.7F;

// False on a stage without a bear mission, so bears go on climbing and spawning there.
bool AreAllBearsCaught() {
    return MatchManager::Instance().m_CSD.isBearMission &&
           MissionManager::Instance().GetMissionLeftCnt(MissionKind::Bear) <= 0;
}

void Leave(Board& cell, float volume) {
    cell.GenItem(ItemType::Normal, cell.m_Item->m_Color);
    PlaySound("bear_goal", volume);
}

// A lizard or a fish keeps its place.
bool GivesWayToBear(const Board& cell) {
    return cell.IsItemDrop() && !cell.Holds(ItemType::JellyBear);
}

// With no cell ahead, or on a warp-out cell, the bear leaves the board, unless a conveyor belt
// lies there, and then it stays. A bear that is blocked simply waits for a later move.
void Climb(Board& cell) {
    Board* top = cell.GetDropBoard();
    if (top == nullptr || cell.m_IsWarpOutBoard) {
        if (cell.GetSpecialPanel(PanelType::ConveyerBelt) == nullptr) {
            Leave(cell, 1);
        }
    } else if (GivesWayToBear(*top) && top->IsPanelItemDrop()) {
        RunRule(JellyBearItem::JellyBearJump(cell, top));
    }
}

// A start cell that holds a line, a cross, a bomb or a rainbow is taken only when it is the last one tried.
Board* ChooseStartCell() {
    // A copy, because the shuffle would otherwise reorder the shared list.
    Panels starts = *Board::m_ListBearStartPanel;
    RulesRandom().Shuffle(starts);
    for (const Ref<Panel>& start : starts) {
        Board& cell = *start->m_Board;
        const bool isGoingOff = cell.Holds(ItemType::TimeBomb) && cell.m_Item->m_Value == 0;
        if (!GivesWayToBear(cell) || isGoingOff) {
            continue;
        }
        const bool isPrecious = IsSpecial(cell.m_Item->m_ItemType) && !cell.Holds(ItemType::Butterfly);
        // start refers to the element inside starts, so comparing addresses picks out the last
        // position.
        if (!isPrecious || &start == &starts.back()) {
            return &cell;
        }
    }
    return nullptr;
}

} // namespace

void BearJumpStep::Act() {
    // Listed before any moves, so that no bear has two turns.
    Cells bears = MatchManager::Instance().m_ListBoard;
    std::erase_if(bears, [](const Ref<Board>& cell) { return !cell->Holds(ItemType::JellyBear); });
    for (const Ref<Board>& cell : bears) {
        if (AreAllBearsCaught()) {
            Leave(*cell, kDismissVolume);
        } else if (cell->IsPanelItemDrop()) {
            Climb(*cell);
        }
    }
}

void BearSpawnStep::Act() {
    const Stage& stage = MatchManager::Instance().m_CSD;
    const bool isWanted = !Board::m_ListBearStartPanel->empty() && !AreAllBearsCaught() &&
                          Item::CountOf(ItemType::JellyBear) < stage.Bear_MaxExist;
    // The counter rises only while a bear is wanted and keeps its value otherwise. With an
    // interval of 3, two such moves return at 1 and 2, and the third spawns.
    if (!isWanted || ++Bear_Interval < stage.Bear_Interval) {
        return;
    }
    Bear_Interval = 0;
    if (Board* cell = ChooseStartCell()) {
        RunRule(JellyBearItem::JellyBearSpawn(cell));
    }
}

} // namespace vessimor
