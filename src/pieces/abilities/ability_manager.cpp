/*
 * Starts and times the blasts that reach beyond one cell, and holds the steps they share: rays,
 * rings, areas and shakes. Run keeps a handle for each ability it starts, and IsBusy asks those
 * handles whether one is still running. Rays and areas reach the board through Brust on each cell
 * they hit.
 */
#include "pieces/abilities/ability_manager.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

// From one cell of a ray to the next.
constexpr float kRaySeconds = 0.05F;
constexpr float kBigRaySeconds = 0.04F;

constexpr int kShakeFrames = 6;
constexpr float kLeastJolt = 0.02F;

float Jolt(float power) {
    return DecorRandom().Range(kLeastJolt, power) * (DecorRandom().Range(0, 2) == 0 ? 1.0F : -1.0F);
}

void OffsetAllPieces(Vec2 offset) {
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        if (cell->m_Item) {
            cell->m_Item->Picture().GetNode().SetLocalXY(offset);
        }
    }
}

} // namespace

void AbilityManager::Run(Routine ability) {
    // Finished handles are dropped here, which keeps the list from growing with every ability
    // played.
    std::erase_if(m_Running, std::not_fn(&RoutineHandle::IsRunning));
    const RoutineHandle started = StartRoutine(std::move(ability));
    m_Running.push_back(started);
}

bool AbilityManager::IsBusy() const {
    return std::ranges::any_of(m_Running, &RoutineHandle::IsRunning);
}

void AbilityManager::StopAllAbility() {
    StopAllRoutines();
    CancelAllCalls();
    KillTweens(*this);
}

void AbilityManager::Shot_Dir(Board* start, SQR_DIR dir, bool jam, ItemType type) {
    Run(Co_Ray(start, dir, jam, type, false));
}

void AbilityManager::BigShot_Dir(Board* start, SQR_DIR dir, bool jam) {
    Run(Co_Ray(start, dir, jam, ItemType::None, true));
}

Routine AbilityManager::Co_Ray(Ref<Board> start, SQR_DIR dir, bool jam, ItemType type, bool big) {
    for (Ref<Board> cell = start; cell; cell = cell->Neighbour(dir)) {
        cell->Brust({.rangebrust = true, .type = type});
        const bool stops = cell->Holds(ItemType::Spiral) || cell->isExitPanel(PanelType::S_Tree);
        if (big || !stops) {
            ShakeRing(*cell, 1);
        }
        if (stops) {
            co_return;
        }
        jam = cell->JamPanelCreateCountinue(jam);
        co_await Seconds(big ? kBigRaySeconds : kRaySeconds);
    }
}

void AbilityManager::Shake(float power) {
    if (ShowsDecoration()) {
        // Not started through Run, so IsBusy leaves it out and the turn does not wait for the
        // shake.
        StartRoutine(Co_Shake(power));
    }
}

Routine AbilityManager::Co_Shake(float power) {
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        OffsetAllPieces({Jolt(power), Jolt(power)});
        co_await NextStep();
    }
    OffsetAllPieces({0, 0});
}

void AbilityManager::HitArea(const Cells& cells, bool jam, ItemType type) {
    for (const Ref<Board>& cell : cells) {
        cell->Brust({.rangebrust = true, .type = type});
        if (jam) {
            cell->JamPanelCreate();
        }
    }
}

void AbilityManager::ShakeRing(const Board& centre, int range) {
    if (ShowsDecoration()) {
        for (const Ref<Board>& cell : centre.GetBoardAround(range, true)) {
            cell->ItemShake(centre.GetBoardPos());
        }
    }
}

// The centre is asked about jam anew for each ring, so a change there midway counts from the next
// ring on. A range of 0 hits nothing.
Routine AbilityManager::Co_HitRings(Ref<Board> centre, int range, float secondsEach, ItemType type) {
    for (int ring = 1; ring <= range; ++ring) {
        HitArea(centre->GetBoardAround(ring, true), centre->IsJamBoard(), type);
        co_await Seconds(secondsEach);
    }
}

// The pair keeps the two cells themselves, so a later change of Item::Swap_A or Item::Swap_B does
// not alter it.
AbilityManager::Pair AbilityManager::Pair::Swapped() {
    return {(*Item::Swap_A)->m_Board, (*Item::Swap_B)->m_Board};
}

// The half that leads the pair is bursting already, and ignores this.
void AbilityManager::Pair::Consume() const {
    a->CombineBrust(ItemType::None);
    b->CombineBrust(ItemType::None);
}

} // namespace vessimor
