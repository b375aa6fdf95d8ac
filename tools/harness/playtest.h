// The whole game on a virtual clock, played by commands. build/playtest and the tests are thin users of it.
#pragma once

#include "platform/devices.h"
#include "scene/world.h"

#include <utility>

namespace vessimor {

struct PlaytestOptions {
    DeviceOptions devices{};
    // Secured preferences to write before the game starts, as their stored texts.
    std::vector<std::pair<std::string, std::string>> preferences{};
    // Opens the level editor on that stage in place of the game.
    std::optional<int> editorStage{};
};

class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options = {});

    // Carries out one command (docs/playtest.md); throws std::runtime_error when it fails.
    void Do(std::string_view command);

    // The same, answered with one line of JSON: whether it worked, and the state of the game.
    std::string Answer(std::string_view command);

    void Wait(float seconds);

    // As the player drags the window's edge: the frame takes the new size, and one step runs so that the game sees it.
    void Resize(IVec2 pixels);

    // Steps until the condition holds. Throws "stuck" after 120 game seconds.
    void WaitUntil(const std::function<bool()>& condition);

    // Steps until the game waits for the player.
    void Settle();

    World& GetWorld() { return m_World; }

private:
    Devices m_Devices;
    World m_World{m_Devices};
};

} // namespace vessimor
