/*
 * Drives the game step by step from text commands. The constructor writes the preferences,
 * launches the game or the editor and takes one step. After that Do splits a line into words and
 * runs the command named by the first, while Answer wraps Do and puts a failure into its JSON
 * reply. Settle is built on WaitUntil, which gives up with an exception when its condition does
 * not come true.
 */
#include "harness/playtest.h"

#include "app/game.h"
#include "data/save/security_player_prefs.h"
#include "editor/editor_session.h"
#include "harness/commands.h"
#include "harness/report.h"
#include "platform/strings.h"
#include "platform/window/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr int kStuckAfterSteps = 120 * kStepsPerSecond;

// Searches the tables in order, so the earlier table wins if two hold the same name. The result
// refers to the table's own entry, not to a copy.
const Command& FindCommand(const std::string& name) {
    for (const std::span<const Command> table : {BasicCommands(), ShellCommands(), BoardCommands()}) {
        for (const Command& command : table) {
            if (command.name == name) {
                return command;
            }
        }
    }
    throw std::runtime_error("there is no command '" + name + "'");
}

} // namespace

Playtest::Playtest(const PlaytestOptions& options) : m_Devices(options.devices) {
    for (const auto& [key, value] : options.preferences) {
        SecurityPlayerPrefs::SetString(key, value);
    }
    if (options.editorStage) {
        LaunchEditor(m_World, {*options.editorStage});
    } else {
        LaunchGame(m_World);
    }
    m_World.Step();
}

void Playtest::Do(std::string_view command) {
    std::vector<std::string> words;
    // Repeated spaces leave empty words, which are dropped: "wait   2" becomes "wait" and "2".
    for (const std::string_view word : Split(Trim(command), ' ')) {
        if (!word.empty()) {
            words.emplace_back(word);
        }
    }
    if (words.empty()) {
        throw std::runtime_error("the line is empty");
    }
    FindCommand(words.front()).run(*this, Arguments({words.begin() + 1, words.end()}));
}

std::string Playtest::Answer(std::string_view command) {
    try {
        Do(command);
    } catch (const std::exception& error) {
        // A failed command still gets the full state, so the script can see where the game stands.
        return DescribeGame(error.what());
    }
    return DescribeGame(std::nullopt);
}

void Playtest::Wait(float seconds) {
    for (int steps = seconds > 0 ? StepsIn(seconds) : 0; steps > 0; --steps) {
        // As in the window, a paused game takes no steps, but the clock goes on.
        if (m_World.IsPaused()) {
            m_Devices.EndStep(kStepSeconds);
        } else {
            m_World.Step();
        }
    }
}

void Playtest::Resize(IVec2 pixels) {
    // Larger than any display, and a frame of that size is already a hundred megabytes.
    constexpr int kLargestSide = 5000;
    if (std::min(pixels.x, pixels.y) < Window::kSmallestSide || std::max(pixels.x, pixels.y) > kLargestSide) {
        throw std::runtime_error(
            fmt::format("a window side is from {} to {} pixels", Window::kSmallestSide, kLargestSide));
    }
    m_Devices.ResizeFrame(pixels);
    m_World.Step();
}

void Playtest::WaitUntil(const std::function<bool()>& condition) {
    // The condition is asked before the first step, so one that already holds costs no game time.
    for (int steps = 0; !condition(); ++steps) {
        if (steps == kStuckAfterSteps) {
            throw std::runtime_error("stuck");
        }
        m_World.Step();
    }
}

void Playtest::Settle() {
    // The game passes through moments of rest on its way from one thing to the next.
    constexpr int kCalmSteps = 3;
    int calm = 0;
    WaitUntil([&] {
        // One busy check sets the count back to zero. The fourth calm check in a row ends the
        // wait, so a game already at rest still takes three steps.
        calm = IsWaitingForPlayer() ? calm + 1 : 0;
        return calm > kCalmSteps || m_World.IsPaused();
    });
}

} // namespace vessimor
