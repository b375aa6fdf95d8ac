// The long runs through the real screens: the whole game, or random presses. tests/soak/screens.sh starts both.
#include "sitting.h"

#include "platform/log.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace vessimor {
namespace {

// Gives 0 when the run got through, and 1 with the reason on the error stream when it failed.
// Without a positive --presses it plays the whole game.
int Run(int argc, char** argv) {
    PlaytestOptions options;
    int presses = 0;
    int cleared = 0;
    bool verbose = false;
    CLI::App app("Plays all of Vessimor from a new save, or presses its buttons at random", "soak");
    app.add_option("--home", options.devices.home, "An empty folder for the player's data")->required();
    app.add_option("--seed", options.devices.seed, "The seed of the random numbers");
    CLI::Option* random = app.add_option("--presses", presses, "Press this many times at random");
    // CLI11 refuses --cleared without --presses, so the whole game cannot be started with stages
    // already cleared.
    app.add_option("--cleared", cleared, "Begin with this many stages cleared, and some gold")->needs(random);
    app.add_flag("--verbose", verbose, "Log what the game is doing");
    CLI11_PARSE(app, argc, argv);

    SetVerboseLog(verbose);
    if (cleared > 0) {
        options.preferences = {
            {"GamePalyFirst", "False"}, {"CurrentStage", std::to_string(cleared)}, {"MyGold", "3000"}};
    }
    // Built outside the try because the handler still uses it. If the launch itself fails, main
    // reports that.
    Sitting sitting(options);
    try {
        if (presses > 0) {
            // Without --seed the dice start from 0, so they roll alike in each such run.
            PressAtRandom(sitting, presses, options.devices.seed.value_or(0));
        } else {
            PlayWholeGame(sitting);
        }
    } catch (const std::exception& error) {
        // Answer turns a failed command into a reply, so the game's state is printed even if the
        // shot fails.
        std::cerr << "soak: " << error.what() << '\n'
                  << sitting.Game().Answer("shot " + options.devices.home + "/failure.png") << '\n';
        return 1;
    }
    return 0;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    try {
        return vessimor::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << '\n';
        return 1;
    }
}
