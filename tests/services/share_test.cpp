/*
 * Takes a screenshot for sharing and checks that the device is handed the file after it could be
 * written, and not when writing failed.
 */
#include "platform/graphics/png.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "services/share/share_screen_shot.h"
#include "support/game_test.h"

#include <filesystem>

namespace vessimor {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, ThePictureIsHandedOnOnlyOnceItIsWritten) {
    LaunchOnMap(3);
    const std::string file = home.Path("ShareImg.png");
    // A directory in the picture's place makes writing the file fail.
    std::filesystem::create_directory(file);
    ShareScreenShot::Instance().ShareImg();
    game->Wait(0.1F);
    EXPECT_THAT(CurrentSandboxes().device.LastCommand(), testing::IsEmpty());

    std::filesystem::remove(file);
    ShareScreenShot::Instance().ShareImg();
    game->Wait(0.1F);
    EXPECT_THAT(CurrentSandboxes().device.LastCommand(), testing::Contains(file));
    const Image picture = LoadPng(file).value();
    EXPECT_EQ(picture.size, options.frameSize);
    // Many distinct values show that a drawn screen was captured, not a blank one.
    EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 100U);
}

} // namespace
} // namespace vessimor
