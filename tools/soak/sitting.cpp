/*
 * Keeps one player's data going over several launches, with one Playtest alive at a time. The
 * constructor launches and settles the first; Restart replaces it, using the same options with a
 * later time and another seed. The other methods act on the game that is current, so a reference
 * to a Playtest or its world must not be kept over a Restart.
 */
#include "sitting.h"

#include "harness/pointer.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "platform/log.h"
#include "services/sheets/sandbox_sheets.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

// Counts rounds of the loop in ReturnToTheMap, not steps of the world.
constexpr int kMostStepsToTheMap = 40;

} // namespace

Sitting::Sitting(PlaytestOptions options)
    : m_Options(std::move(options)), m_Game(std::make_unique<Playtest>(m_Options)) {
    // The first launch has written them by now. Left in place, they would be written over the
    // player's progress at each restart.
    m_Options.preferences.clear();
    m_Game->Settle();
}

void Sitting::Restart(int hoursLater) {
    constexpr double kHour = 60 * 60;
    m_Options.devices.now = CurrentClock().Now().AddSeconds(hoursLater * kHour).ToString();
    // Starting from seed 7, the restarts use 8, 9 and so on.
    m_Options.devices.seed = m_Options.devices.seed.value_or(0) + 1;
    // The old game must be gone before the next is built. Assigning alone would construct the new
    // one first, and two would exist at once.
    m_Game.reset();
    m_Game = std::make_unique<Playtest>(m_Options);
    m_Game->Settle();
}

void Sitting::Play(const std::string& command) const {
    m_Game->Do(command);
    m_Game->Settle();
}

bool Sitting::TapIfThere(const std::string& button) const {
    // The whole name must match, so "map" does not find "map#2".
    const bool isThere = std::ranges::count(ReachableButtons(), button, &ReachableButton::name) > 0;
    if (isThere) {
        Play("tap " + button);
    }
    return isThere;
}

void Sitting::ReturnToTheMap() const {
    const Popup_Manager& popups = Popup_Manager::Instance();
    m_Game->Settle();
    for (int steps = 0; steps < kMostStepsToTheMap; ++steps) {
        // The chain stops at the first button it finds, so a round makes one tap and then looks
        // again.
        if (TapIfThere("sandbox_cancel") || TapIfThere("map") || (popups.IsOpen(Popup::Pause) && TapIfThere("quit"))) {
            continue;
        }
        if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap && !popups.IsAnyOpen() &&
            !SandboxSheets::IsSheetOpen()) {
            return;
        }
        // Compared after the back key: an unchanged list means that the key closed nothing, and
        // the buttons are tried instead.
        const std::vector<Popup> before = popups.OpenDialogs();
        Play("back");
        m_Game->Wait(1);
        // Some dialogs take no back key, such as the star chest over a result: a player closes those with their cross.
        // A chest won by a video has none, and is left by taking what it holds.
        if (popups.OpenDialogs() == before && !TapIfThere("close") && popups.IsOpen(Popup::StarReward) &&
            !TapIfThere("collect")) {
            TapIfThere("open");
        }
    }
    throw std::runtime_error("this screen cannot be left");
}

void Sitting::CheckSoundness() {
    if (const std::vector<std::string> faults = TakeFaults(); !faults.empty()) {
        throw std::runtime_error("a fault: " + faults.front());
    }
    const GameData& data = PlayerData();
    // One minimum over all balances and item counts is enough, as a single negative one pulls it
    // below zero.
    if (std::min({data.MyGold, data.MyRewardStar, data.BankGold, std::ranges::min(data.MyItemCnt),
                  std::ranges::min(data.MyBoosterItemCnt)}) < 0) {
        throw std::runtime_error("a balance is below zero");
    }
}

} // namespace vessimor
