/*
 * Checks that the back key in the garage returns to the screen the player came from, be it the map
 * or a stage.
 */
#include "meta/garage/car_port_manager.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using Garage = GameTest;

TEST_F(Garage, TheBackKeyLeadsToWhereThePlayerCameFrom) {
    LaunchOnMap(29);
    Play({"tap garage"});
    EXPECT_THROW(game->Do("tap truck_shop"), std::runtime_error);
    Play({"tap album", "back", "tap best_truck", "back"});
    EXPECT_EQ(Screen(), GAMESTATE::CarPort);
    Play({"back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);

    Play({"tap play", "tap play", "tap start"});
    // Either flag alone must lead back to the stage, and must be cleared on the way.
    for (PerRun<bool>* cameFrom : {&UI_CarPort::gameresultchk, &UI_CarPort::playstatechk}) {
        *cameFrom = true;
        GameManager::Instance().SetGameState(GAMESTATE::CarPort);
        Play({"wait 1", "back"});
        EXPECT_EQ(Screen(), GAMESTATE::ThreeMatch);
        EXPECT_FALSE(**cameFrom);
    }
    EXPECT_EQ(Open(), Dialogs{Popup::GameOver});
}

} // namespace
} // namespace vessimor
