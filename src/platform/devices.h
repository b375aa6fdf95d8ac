// Everything one run of the game is given by the machine. While a Devices lives, the functions of current.h reach it;
// its end is the end of the run. There is one at a time.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vessimor {

class Network;
class Window;

// The defaults make a headless run that keeps nothing, as tests want it.
struct DeviceOptions {
    enum class Display { Headless, Portrait, Wide };

    // A headless run has a virtual clock and no sound. The others open a window and use the machine's clock.
    Display display = Display::Headless;

    // The folder for the player's data. Left empty it is the desktop's data folder, or just memory when headless.
    std::string home{};
    std::string settingsFile{};

    // Left empty these come from the desktop; a headless run takes "en" and seed 0.
    std::string language{};
    std::optional<std::uint64_t> seed{};

    // For headless runs: the frame in pixels, and the time (UTC, which is also the local zone) the clock starts at.
    IVec2 frameSize{720, 1200};
    std::string now = "2027-01-05T08:00:00";

    // Left empty it is the machine's network, or none when headless.
    std::shared_ptr<Network> network{};
};

class Devices {
public:
    // Throws std::runtime_error, with one line that says what to do, when the game cannot start.
    explicit Devices(const DeviceOptions& options = {});
    ~Devices();

    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    // Null in a headless run.
    Window* GetWindow();

    // A headless run's frame takes a new size, as a window's does when the player drags its edge; the world follows
    // on its next step. There must be no window.
    void ResizeFrame(IVec2 pixels);

    // Moves the virtual clock and the sound on by one step, delivers the SDKs' answers and commits the preference
    // store.
    void EndStep(double seconds);

    struct Parts;

private:
    std::unique_ptr<Parts> m_Parts;
};

} // namespace vessimor
