/*
 * Plays the long blasts of the cake, the jelly monster and the ghost, each as a coroutine behind a
 * plain entry method. All three raise SpecialEffect on the match manager at the start and lower it
 * themselves, which holds back the refill in between. They differ in when they call `complete`:
 * the cake before its rings, the monster after them, and the ghost at the very end. Waits separate
 * their steps, so what a cell holds is looked up again after a wait where it may have changed.
 */
#include "pieces/abilities/ability_manager.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/creatures/ghost_item.h"
#include "pieces/obstacles/cake_panel.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

constexpr float kCakeCrackSeconds = 2;
constexpr float kCakeSwellSeconds = 0.6F;
constexpr int kCakeRings = 7;
constexpr float kCakeRingSeconds = 0.15F;

constexpr float kMonsterShake = 0.05F;

constexpr float kGhostPause = 0.02F;
constexpr float kGhostWailTime = 0.5F;
constexpr float kGhostLoomSeconds = 1.4F;
constexpr float kGhostFlashSeconds = 0.15F;
constexpr std::size_t kOwls = 3;
constexpr float kOwlVolume = 0.65F;
constexpr float kOwlFlightSeconds = 0.8F;
constexpr float kOwlBurstDelay = 1.3F;
constexpr float kGhostLingerSeconds = 0.7F;
constexpr float kGhostVanishSeconds = 0.4F;

Cells ChooseOwlTargets() {
    Cells cells = MatchManager::Instance().m_ListBoard;
    // Only plain pieces that have come to rest qualify.
    std::erase_if(cells,
                  [](const Ref<Board>& cell) { return !cell->Holds(ItemType::Normal) || !cell->IsItemSettled(); });
    RulesRandom().Shuffle(cells);
    // Taking the minimum keeps resize from adding null entries when fewer than three pieces
    // qualify.
    cells.resize(std::min(cells.size(), kOwls));
    return cells;
}

// The hits are on their way before the pieces change, so it is the bombs that they burst.
Routine Co_SendOwls(Ref<Board> origin) {
    const Cells targets = ChooseOwlTargets();
    PlaySound("owl_Effect", kOwlVolume);
    for (const Ref<Board>& target : targets) {
        // The owls leave from the piece, or from the cell itself if the piece is gone.
        Effects().OwlEffect(origin->m_Item ? origin->m_Item->GetNode() : origin->GetNode(), target->m_Item->GetNode(),
                            kOwlFlightSeconds);
        if (origin->IsJamBoard()) {
            target->JamPanelCreate(kOwlBurstDelay);
        }
        target->Brust({.delay = kOwlBurstDelay});
    }
    // The owls land after 0.8 seconds and the hits after 1.3, which leaves the new bombs on show
    // for 0.5.
    co_await Seconds(kOwlFlightSeconds);
    for (const Ref<Board>& target : targets) {
        // Tested again, because the piece may have burst or changed while the owls were in the
        // air.
        if (target->Holds(ItemType::Normal)) {
            target->GenItem(ItemType::Bomb, ColorType::Rnd);
            target->m_MatchingCheck = true;
        }
    }
}

} // namespace

void AbilityManager::Ability_CakePanel(Board& anchor, Action complete) {
    Run(Co_Ability_CakePanel(anchor, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Ref<Board> anchor, Action complete) {
    // Stays up for 2 + 0.6 + 7 × 0.15 = 3.65 seconds in all.
    MatchManager::Instance().SpecialEffect = true;
    co_await Seconds(kCakeCrackSeconds);
    Effects().CakeBurstEffect(anchor->GetBoardPos());
    PlaySound("bigJewel_destroy1");
    co_await Seconds(kCakeSwellSeconds);

    PlaySound("bigJewel_destroy2");
    complete();
    // A flag shared by all cake panels, so it is up only while the rings spread. It has to come
    // down after the last one.
    CakePanel::IsCakeAbility = true;
    for (int ring = 1; ring <= kCakeRings; ++ring) {
        Cells cells = anchor->GetBoardAround2X2(ring, true);
        // Cake cells are taken out, so the blast hits neither its own cake nor another one.
        std::erase_if(cells, [](const Ref<Board>& cell) { return cell->IsCakeBoard(); });
        HitArea(cells, anchor->IsJamBoard());
        co_await Seconds(kCakeRingSeconds);
    }
    CakePanel::IsCakeAbility = false;
    MatchManager::Instance().SpecialEffect = false;
}

void AbilityManager::Ability_JellyMon(Board& cell, int range, Action complete) {
    Run(Co_Ability_JellyMon(cell, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Ref<Board> cell, int range, Action complete) {
    MatchManager::Instance().SpecialEffect = true;
    Effects().SmokeEffect(cell->GetBoardPos());
    Shake(kMonsterShake);
    PlaySound("bomb");

    // A box would open into something that stands in the monster's way, so it is squashed unopened.
    const bool squashes = cell->IsItemHaveNextItem();
    if (!squashes) {
        cell->Brust({.rangebrust = true});
    }
    // All the rings are hit in the same step, unlike the cake's, which follow one another.
    for (int ring = 1; ring <= range; ++ring) {
        HitArea(cell->GetBoardAround(ring, true), cell->IsJamBoard());
    }
    // `complete` must not run while the cell's own piece is still bursting. A squashed box was
    // never hit, so there is nothing to wait for.
    while (!squashes && cell->m_ItemBrusting) {
        co_await NextStep();
    }
    complete();
    MatchManager::Instance().ResumeMatching();
    MatchManager::Instance().SpecialEffect = false;
}

void AbilityManager::Ability_Ghost(Board& cell, Action complete, bool iscombine) {
    PlaySound("blopclang");
    // The partner is looked up now, before the first wait, while the swap is still the current
    // one. It is null when the ghost goes off alone.
    Run(Co_Ability_Ghost(cell, iscombine ? &Pair::Swapped().Other(cell) : nullptr, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Ghost(Ref<Board> cell, Ref<Board> partner, Action complete) {
    MatchManager::Instance().SpecialEffect = true;
    co_await Seconds(kGhostPause);
    if (partner) {
        partner->Brust({.comboscore = true});
    }
    // Its pulse would fight the ghost's growth.
    if (MatchManager& match = MatchManager::Instance(); match.FocusContainsItem(ItemType::Ghost)) {
        match.FocusInit();
    }
    // The ghost may have left the cell by now, so the cast is checked here and again before
    // Vanish.
    if (auto* ghost = cell->m_Item.As<GhostItem>()) {
        ghost->Animation_atk();
    }
    co_await Seconds(kGhostWailTime);
    PlaySound("ghostActivate");
    // The 1.4 seconds count from the start of the attack animation, so 0.9 remain after the wail.
    co_await Seconds(kGhostLoomSeconds - kGhostWailTime);
    Effects().ItemChangeEffect(cell->m_Item ? cell->m_Item->Position() : cell->GetBoardPos());
    co_await Seconds(kGhostFlashSeconds);

    co_await Co_SendOwls(cell);
    co_await Seconds(kGhostLingerSeconds);
    if (auto* ghost = cell->m_Item.As<GhostItem>()) {
        ghost->Vanish(kGhostVanishSeconds);
    }
    // Lowered before the fade, so the refill can go on during the last 0.4 seconds while
    // `complete` waits for the ghost to be gone.
    MatchManager::Instance().SpecialEffect = false;
    co_await Seconds(kGhostVanishSeconds);
    complete();
}

Routine AbilityManager::GhostBomb(Ref<Board> cell, int range) {
    constexpr float kRingSeconds = 0.08F;
    // Same ring gap and hit type as in Co_Ability_Bomb, but with no wind-up and with a range set
    // by the caller.
    co_await Co_HitRings(cell, range, kRingSeconds, ItemType::Bomb);
    ShakeRing(*cell, 2);
}

} // namespace vessimor
