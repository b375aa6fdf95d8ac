// Plays the game from commands on standard input; see docs/playtest.md.

#include "harness/playtest.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "tool_main.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace vessimor {
namespace {

// Bounds only the size at the start. Playtest::Resize has a lower limit of its own for later
// changes.
constexpr int kLargestSide = 8192;
const std::string kEditorSize = "1440x900";

IVec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. "720x1200x3" would pass that
    // check with 720 and 3, and is refused by the count of parts.
    const IVec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw std::runtime_error("--size wants a width and a height, as in 720x1200");
    }
    return size;
}

std::pair<std::string, std::string> ParsePreference(const std::string& text) {
    // Splits at the first equals sign, so the value may hold more of them: "A=b=c" gives the key
    // "A" and the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw std::runtime_error("--set wants KEY=VALUE");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

int Run(int argc, char** argv) {
    PlaytestOptions options;
    std::string size = "720x1200";
    std::vector<std::string> preferences;
    bool verbose = false;

    CLI::App app("Plays Vessimor from commands on standard input, answering each with a line of JSON", "playtest");
    app.add_option("--home", options.devices.home, "The folder for the player's data")->required();
    app.add_option("--seed", options.devices.seed, "The seed of the random numbers");
    app.add_option("--now", options.devices.now, "The time at the start, in UTC")->capture_default_str();
    app.add_option("--lang", options.devices.language, "The device's language");
    app.add_option("--size", size, "The window in pixels")->capture_default_str();
    app.add_option("--settings", options.devices.settingsFile, "A TOML file that overrides the built-in settings");
    app.add_option("--set", preferences, "KEY=VALUE: a secured preference to write first");
    app.add_option("--editor", options.editorStage, "Open the level editor on this stage")->check(CLI::PositiveNumber);
    app.add_flag("--verbose", verbose, "Log what the game is doing");
    // Returns from Run on a bad option, and also after --help, before any game is built.
    CLI11_PARSE(app, argc, argv);

    SetVerboseLog(verbose);
    // The editor's own size applies only when --size was not given. The count is needed because
    // the text alone cannot tell a typed 720x1200 from the default.
    options.devices.frameSize = ParseSize(options.editorStage && app.count("--size") == 0 ? kEditorSize : size);
    for (const std::string& preference : preferences) {
        options.preferences.push_back(ParsePreference(preference));
    }

    Playtest game(options);
    // The quit request is tested before the read, so after a command that quits the tool does not
    // wait for another line. The end of the input ends the loop too.
    for (std::string line; !game.GetWorld().IsQuitRequested() && std::getline(std::cin, line);) {
        // endl also flushes, so a script that waits for each answer before sending its next
        // command does not hang.
        std::cout << game.Answer(line) << std::endl;
    }
    return 0;
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::RunTool("playtest", vessimor::Run, argc, argv);
}
