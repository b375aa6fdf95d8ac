/*
 * Captures the screen to a PNG and, once that is written, passes its path and the share texts to
 * the launcher. The texts are set before the routine starts, because its callback reads them from
 * the members frames later.
 */
#include "services/share/share_screen_shot.h"

#include "platform/current.h"
#include "platform/files.h"
#include "platform/graphics/png.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "scene/world.h"
#include "services/native_brige.h"

namespace vessimor {

void ShareScreenShot::ShareImg() {
    SetTexts("Vessimor");
    const std::string path = CurrentFiles().DataPath("ShareImg.png");
    StartRoutine(CO_CaptureScreenshot(path, [this, path] {
        // In the editor the picture is still written, but not shared.
        if (!*Native_Brige::isEditor) {
            CurrentSdks().launcher.SharePicture(path, shareSubject, shareTitle + "\n" + shareMessage);
        }
    }));
}

void ShareScreenShot::ShareImg_IOS() {
    SetTexts("Korlith");
}

void ShareScreenShot::SetTexts(const std::string& gameName) {
    shareSubject = gameName;
    shareMessage = "Easy and fun jewel puzzle game";
    shareTitle = gameName + " Best Score!";
}

Routine ShareScreenShot::CO_CaptureScreenshot(std::string path, Action done) {
    co_await EndOfFrame();
    // This step's own drawing may have been skipped.
    World::Current().Draw();
    // Leaving early skips `done`, so a missing or stale picture is never handed on.
    if (!SavePng(path, CurrentRenderer().ReadPixels(), PngChannels::Rgb)) {
        LogError("The screenshot could not be written to {}", path);
        co_return;
    }
    LogInfo("Save img Path: {}", path);
    done();
}

} // namespace vessimor
