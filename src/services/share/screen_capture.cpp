/*
 * Redraws the world at the end of a frame, reads the pixels back and can write them to a PNG named
 * after the current time. captureTexture carries the picture from the first routine to the second,
 * which therefore waits for the first to finish.
 */
#include "services/share/screen_capture.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/graphics/png.h"
#include "platform/log.h"
#include "scene/world.h"

#include <filesystem>

namespace vessimor {

Routine ScreenCapture::screenCapture() {
    co_await EndOfFrame();
    World::Current().Draw();
    captureTexture = CurrentRenderer().ReadPixels();
}

Routine ScreenCapture::screenCapture2() {
    co_await screenCapture();
    if (const std::string name = getCaptureName(); SavePng(name, captureTexture, PngChannels::Rgb)) {
        LogInfo("Capture Success: {}", name);
    } else {
        LogError("The screenshot could not be written to {}", name);
    }
}

std::string ScreenCapture::getCaptureName() const {
    const std::string folder = CurrentFiles().DataPath(saveDir);
    // The error is not examined here; without a folder the save fails, and that is logged.
    std::error_code seenWhenWriting;
    std::filesystem::create_directories(folder, seenWhenWriting);
    const DateTime now = CurrentClock().Now();
    // Zero padding makes the names sort by time: 9:07:02 becomes 09-07-02. Two pictures within one
    // second get the same name.
    return fmt::format("{}/capture_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", folder, now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second());
}

} // namespace vessimor
