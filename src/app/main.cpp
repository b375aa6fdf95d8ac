#include "app/game.h"
#include "app/main_loop.h"
#include "platform/devices.h"
#include "platform/log.h"
#include "scene/world.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

constexpr int kBadOptions = 2;

int Run(int argc, char** argv) {
    using namespace vessimor;

    DeviceOptions options{.display = DeviceOptions::Display::Portrait};
    bool verbose = false;
    CLI::App app("Vessimor, a jewel match-three game", "vessimor");
    app.add_option("--home", options.home, "Keep the player's data in this folder");
    app.add_option("--settings", options.settingsFile, "A TOML file whose values override the built-in settings");
    app.add_flag("--verbose", verbose, "Log what the game is doing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vessimor: {}. Run `vessimor --help` for the options.\n", error.what());
        return kBadOptions;
    }

    SetVerboseLog(verbose);
    Devices devices(options);
    World world(devices);
    LaunchGame(world);
    RunInWindow(world, *devices.GetWindow());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vessimor: %s\n", error.what());
        return 1;
    }
}
