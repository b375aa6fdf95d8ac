/*
 * Plays the options dialog and the map's prompts to share and to rate. The tests act through tap
 * commands and then look at the visible texts, the open dialogs or the sandboxed device. Where a
 * test launches a second time, it checks that a choice was kept from the run before.
 */
#include "meta/options/option_pop.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "services/native_brige.h"
#include "shell/localized.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using testing::Contains;
using testing::Not;

using Options = GameTest;

TEST_F(Options, ANewLanguageRelabelsTheDialogsAndTheMapAndIsKept) {
    LaunchOnMap(30);
    // The shop is opened and closed first, so that its labels have already been filled in English
    // when the language changes.
    Play({"tap shop", "back", "tap options", "tap language"});
    // Taken now because TextOf follows the current language: the same calls return the new texts
    // after the switch.
    const std::vector<std::string> english{"Stage 31", TextOf(19), TextOf(21), TextOf(184), TextOf(1118)};
    const std::string shop = TextOf(129);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(english));
    Play({"tap ko"});
    for (const std::string& text : english) {
        EXPECT_THAT(VisibleTexts(), Not(Contains(text)));
    }
    const std::string title = TextOf(19);
    EXPECT_THAT(VisibleTexts(), Contains(title));
    Play({"back", "back", "tap shop"});
    EXPECT_THAT(VisibleTexts(), testing::AllOf(Contains(TextOf(129)), Not(Contains(shop))));

    Launch();
    Play({"tap options"});
    EXPECT_THAT(VisibleTexts(), Contains(title));
}

TEST_F(Options, ADataPrivacyPageIsOpenUntilTheGameIsBack) {
    LaunchOnMap(3);
    Play({"tap options"});
    auto& options = Popup_Manager::Instance().Get<OptionPop>(Popup::Option);
    options.OpenUrl("https://example.org/privacy");
    EXPECT_TRUE(options.IsUrlOpened());
    EXPECT_THAT(CurrentSandboxes().device.LastCommand(), Contains("https://example.org/privacy"));
    // Pausing and resuming stands for the player's return from the page.
    Play({"pause", "resume"});
    EXPECT_FALSE(options.IsUrlOpened());
}

TEST_F(Options, TheUserIdIsTheOneAfterARestore) {
    LaunchOnMap(3);
    Play({"tap options"});
    EXPECT_THAT(VisibleTexts(), Contains("USER ID : " + CurrentSdks().device.DeviceId()));
    Native_Brige::SetUUID("restored");
    Play({"back", "tap options"});
    EXPECT_THAT(VisibleTexts(), Contains("USER ID : restored"));
}

TEST_F(Options, RatingAndSharingAreNotAskedForAgain) {
    LaunchOnMap(24);
    Play({"tap share", "tap share"});
    LaunchOnMap(24);
    EXPECT_THROW(game->Do("tap share"), std::runtime_error);
    const auto clearStage = [this] {
        Play({"tap play", "tap play", "tap start"});
        WinStage(1);
    };
    clearStage();
    ASSERT_EQ(Open(), (Dialogs{Popup::GameResult, Popup::Rate}));
    Play({"tap rate"});
    EXPECT_TRUE(PlayerData().RateRecodeChk);
    // The win after 24 cleared stages asked for a rating. Once it is given, a later win must show
    // the result alone.
    LaunchOnMap(49);
    clearStage();
    EXPECT_EQ(Open(), Dialogs{Popup::GameResult});
}

} // namespace
} // namespace vessimor
