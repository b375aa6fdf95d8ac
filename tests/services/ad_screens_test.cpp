/*
 * Plays the game through its buttons, with sandboxes in place of the ad networks and the device,
 * and checks the screens that ads and native messages bring up. Play takes a script of taps, waits
 * and back presses, and CanTap and Open tell what the player could then do or see.
 */
#include "platform/sdk/sandbox/sandboxes.h"
#include "services/ads/ad_mob_manager.h"
#include "services/native_brige.h"
#include "services/sheets/sandbox_sheets.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using AdScreensTest = GameTest;

bool CanTap(const std::string& name) {
    return std::ranges::count(ReachableButtons(), name, &ReachableButton::name) > 0;
}

TEST_F(AdScreensTest, AnAdIsWatchedOnlyWhenItsCountdownHasRun) {
    LaunchOnMap(3);
    std::vector<bool> watched;
    for (int ad = 0; ad < 4; ++ad) {
        CurrentSandboxes().host.Presenter()->ShowSheet({.kind = SandboxSheet::Kind::RewardedAd, .countdown = 3},
                                                       [&](bool accepted) { watched.push_back(accepted); });
    }
    Play({"wait 1"});
    EXPECT_FALSE(CanTap("sandbox_accept"));
    // The four sheets are answered in turn. Cancel and an early back count as not watched; once
    // the countdown has run, back counts as watched just as accept does.
    Play({"tap sandbox_cancel", "back", "wait 3", "tap sandbox_accept", "wait 3", "back"});
    EXPECT_THAT(watched, testing::ElementsAre(false, false, true, true));
    EXPECT_FALSE(SandboxSheets::IsSheetOpen());
    // The back presses went to the sheets and opened no dialog of the game.
    EXPECT_EQ(Open(), Dialogs{});
}

TEST_F(AdScreensTest, TheDevicesResumeMessagePausesAStage) {
    LaunchOnMap(30);
    Play({"tap play", "tap play", "tap start"});
    // With nothing open beforehand, the pause dialog can only come from the message.
    ASSERT_EQ(Open(), Dialogs{});
    Native_Brige::onResume("");
    game->Settle();
    EXPECT_EQ(Open(), Dialogs{Popup::Pause});
}

TEST_F(AdScreensTest, ANativeAdIsRetriedAndShownUntilAdsAreRemoved) {
    LaunchOnMap(3);
    AdSandbox& network = CurrentSandboxes().secondAdNetwork;
    network.misbehaviour.fail = true;
    Play({"dialog 13", "wait 4"});
    EXPECT_FALSE(CanTap("native_ad"));

    // Counted before Init_Banner, so that anything it loads is included in the two or three
    // allowed below.
    const int loads = network.LoadCount();
    AdMob_Manager::Instance().Init_Banner();
    network.misbehaviour.fail = false;
    Play({"back", "wait 25", "dialog 13"});
    EXPECT_THAT(network.LoadCount() - loads, testing::AllOf(testing::Ge(2), testing::Le(3)));
    Play({"tap native_ad", "tap sandbox_accept"});

    PlayerData().Set(PlayerData().AdsFreeChk, true);
    // The ad must vanish from the dialog that is already open, and stay away when the dialog is
    // opened anew.
    Play({"wait 0.1"});
    EXPECT_FALSE(CanTap("native_ad"));
    Play({"back", "dialog 13"});
    EXPECT_FALSE(CanTap("native_ad"));
}

} // namespace
} // namespace vessimor
