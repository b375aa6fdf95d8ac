// One player's data, across as many launches of the game as a soak wants.
#pragma once

#include "harness/playtest.h"

#include <memory>

namespace vessimor {

class Sitting {
public:
    explicit Sitting(PlaytestOptions options);

    // Quits, and launches again that many hours later.
    void Restart(int hoursLater);

    Playtest& Game() const { return *m_Game; }
    // Then lets the game settle.
    void Play(const std::string& command) const;
    // False when no such button can be reached.
    bool TapIfThere(const std::string& button) const;
    // Closes dialogs and leaves the stage as a player would. Throws when the map cannot be reached.
    void ReturnToTheMap() const;
    // Throws when there was a fault, or a balance is below zero.
    static void CheckSoundness();

private:
    PlaytestOptions m_Options;
    std::unique_ptr<Playtest> m_Game;
};

// Each throws, saying what went wrong.
void PlayWholeGame(Sitting& sitting);
void PressAtRandom(Sitting& sitting, int presses, std::uint64_t seed);

} // namespace vessimor
