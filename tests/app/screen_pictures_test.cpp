#include "harness/playtest.h"
#include "harness/pointer.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vessimor {
namespace {

// Drawn as a window draws, every step. A veiled screen waits for its pictures, which are decoded in real time.
void Show(Playtest& game, int frames) {
    constexpr int kMostFrames = 100'000;
    World& world = game.GetWorld();
    for (int frame = 0; frame < kMostFrames && (world.IsVeiled() || frames > 0); ++frame, --frames) {
        world.Step(true);
        CurrentRenderer().EndFrame();
    }
    ASSERT_FALSE(world.IsVeiled()) << "the veil stayed up";
}

bool CanTap(const std::string& button) {
    return std::ranges::count(ReachableButtons(), button, &ReachableButton::name) > 0;
}

void Tap(Playtest& game, const std::string& button) {
    ASSERT_TRUE(CanTap(button)) << button;
    game.Do("tap " + button);
    game.Settle();
    Show(game, 12);
}

// The store's sandbox sheet is not one of the game's dialogs, and is cancelled.
void CloseTheDialogs(Playtest& game) {
    for (int tries = 0; tries < 10 && (Popup_Manager::Instance().IsAnyOpen() || CanTap("sandbox_cancel")); ++tries) {
        game.Do(CanTap("sandbox_cancel") ? "tap sandbox_cancel" : "back");
        game.Settle();
        Show(game, 4);
    }
}

// Each screen holds the atlases that it and its dialogs draw and lets go of the rest. One drawn from an atlas that the
// screen does not hold would make a frame wait while it is decoded, and would hold it on a screen that made room.
TEST(ScreenPictures, NoScreenOrDialogDrawsFromAnAtlasItDoesNotHold) {
    Playtest game(
        {.devices = {.frameSize = {180, 300}},
         .preferences = {
             {"GamePalyFirst", "False"}, {"CurrentStage", "150"}, {"MyGold", "50000"}, {"MyRewardStar", "30"}}});
    Show(game, 20);
    game.Settle();
    Show(game, 4);
    TakePagesDecodedOnTheSpot(); // the logo and the title are drawn as their pictures come

    // The day's gift and the star chest are opened, so that their rewards burst and fly over the map.
    Tap(game, "open");
    Tap(game, "collect");
    CloseTheDialogs(game);
    Tap(game, "StarReward_Sprite");
    Tap(game, "open");
    CloseTheDialogs(game);
    for (const char* button : {"options", "shop", "calendar", "freecoinlist", "daily_free", "bank", "game_center",
                               "packages", "remove_ads", "share", "stage_150"}) {
        Tap(game, button);
        CloseTheDialogs(game);
    }
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::IsEmpty()) << "on the map";

    Tap(game, "garage");
    ASSERT_EQ(GameManager::Instance().GetGameState(), GAMESTATE::CarPort);
    Tap(game, "map");
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::IsEmpty()) << "in the garage and back";

    Tap(game, "play");
    Tap(game, "play"); // the stage's dialog on the map
    ASSERT_EQ(GameManager::Instance().GetGameState(), GAMESTATE::ThreeMatch);
    Tap(game, "start"); // its goals
    game.Do("back");
    game.Settle();
    Show(game, 12);
    game.Do("back");
    game.Settle();
    game.Do("autoplay");
    game.Settle();
    Show(game, 12);
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::IsEmpty()) << "in a stage, paused and at its end";

    for (int tries = 0; tries < 10 && GameManager::Instance().GetGameState() != GAMESTATE::WorldMap; ++tries) {
        if (CanTap("map")) {
            Tap(game, "map");
        } else {
            game.Do("back");
            game.Settle();
            Show(game, 4);
        }
    }
    Show(game, 12);
    EXPECT_EQ(GameManager::Instance().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::IsEmpty()) << "back on the map";
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// A new player goes from the title into the first stage. Only the first frames draw pictures as they come, each page
// once; the map's are never needed.
TEST(ScreenPictures, ANewPlayerWaitsForNoPictureTwiceAndNeverForTheMap) {
    Playtest game({.devices = {.frameSize = {180, 300}}});
    // The logo, the title, and the stage that the title gives way to, all drawn.
    for (int frame = 0; frame < 2000 && (!GameManager::Exists() || GameManager::Instance().loading); ++frame) {
        Show(game, 1);
    }
    Show(game, 20);
    ASSERT_EQ(GameManager::Instance().GetGameState(), GAMESTATE::ThreeMatch);
    std::vector<std::string> pages = TakePagesDecodedOnTheSpot();
    EXPECT_THAT(pages, testing::Not(testing::Contains(testing::StartsWith("map_"))));
    std::ranges::sort(pages);
    EXPECT_EQ(std::ranges::adjacent_find(pages), pages.end()) << "a page was decoded on the spot twice";
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

} // namespace
} // namespace vessimor
