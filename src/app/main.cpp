/*
 * Turns the command line into device options and, for the editor, a session, then makes the
 * devices and the world, launches the game or the editor and runs the loop until it returns.
 * Errors thrown on the way end up in main, which prints them and sets the exit code.
 */
#include "app/game.h"
#include "app/main_loop.h"
#include "editor/editor_session.h"
#include "platform/devices.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scene/world.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

// Tells a bad command line apart from the 1 that main returns for an exception.
constexpr int kBadOptions = 2;

// CLI11 takes an empty result as accepted and other text as the error, so "C" passes while "c" and
// "AB" do not.
std::string IsSetLetter(const std::string& text) {
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z' ? "" : "a set is one capital letter";
}

int Run(int argc, char** argv) {
    using namespace vessimor;

    DeviceOptions options{.display = DeviceOptions::Display::Portrait};
    bool verbose = false;
    CLI::App app("Vessimor, a jewel match-three game", "vessimor");
    app.add_option("--home", options.home, "Keep the player's data in this folder");
    app.add_option("--settings", options.settingsFile, "A TOML file whose values override the built-in settings");
    app.add_flag("--verbose", verbose, "Log what the game is doing");
    EditorSession session;
    char set = 'A';
    CLI::Option* editor = app.add_flag("--editor")->description("Open the level editor, with a profile of its own");
    app.add_option("--stage", session.stage, "The stage to edit")->check(CLI::PositiveNumber)->needs(editor);
    app.add_option("--set", set, "The letter of the folder to edit in")->check(IsSetLetter)->needs(editor);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. Success derives from ParseError, so its handler has to
        // come first.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vessimor: {}. Run `vessimor --help` for the options.\n", error.what());
        return kBadOptions;
    }

    SetVerboseLog(verbose);
    if (*editor) {
        // Sets are counted from 0: 'A' gives 0 and 'C' gives 2.
        session.set = set - 'A';
        options.display = DeviceOptions::Display::Wide;
        options.home = (options.home.empty() ? Files::DefaultDataFolder() : options.home) + "/editor";
    }
    // Declared before the world that uses them, so they are destroyed after it.
    Devices devices(options);
    World world(devices);
    if (*editor) {
        LaunchEditor(world, session);
    } else {
        LaunchGame(world);
    }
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
