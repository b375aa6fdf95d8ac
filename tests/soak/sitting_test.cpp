/*
 * Plays a stage to its result, opens the star chest on top of it by one of two routes, and checks
 * that ReturnToTheMap ends on the world map with no dialog open. Each case plays in a Sitting of
 * its own, built from preferences that set the star count.
 */
#include "soak/sitting.h"

#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAre;

// The star chest over a result takes no back key: the soak must still find its way out, as a player would.
TEST(Sitting, LeavesTheStarChestOverAResult) {
    struct Case {
        const char* name;
        const char* stars;
        std::vector<std::string> toTheChest;
    };
    const std::vector<Case> cases{
        {"the chest of the stars, with its cross", "100", {"tap StarReward_Sprite"}},
        {"a chest won by a video, without one", "0", {"tap video_chest", "wait 40", "tap sandbox_accept"}},
    };
    for (const Case& chest : cases) {
        SCOPED_TRACE(chest.name);
        PlaytestOptions options;
        options.preferences = {{"GamePalyFirst", "False"}, {"MyRewardStar", chest.stars}};
        const Sitting sitting(options);
        for (const char* command : {"stage 1", "tap start", "autoplay", "wait 20"}) {
            sitting.Play(command);
        }
        for (const std::string& command : chest.toTheChest) {
            sitting.Play(command);
        }
        // Guards the setup: without the result below and the chest on top, in that order, a
        // successful return would prove nothing.
        ASSERT_THAT(Popup_Manager::Instance().OpenDialogs(), ElementsAre(Popup::GameResult, Popup::StarReward));

        EXPECT_NO_THROW(sitting.ReturnToTheMap());
        EXPECT_EQ(GameManager::Instance().GetGameState(), GAMESTATE::WorldMap);
        EXPECT_FALSE(Popup_Manager::Instance().IsAnyOpen());
    }
}

} // namespace
} // namespace vessimor
