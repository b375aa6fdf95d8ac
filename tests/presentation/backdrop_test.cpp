/*
 * Runs the backdrop's day cycle with its node switched off, and checks that sky, moon and night
 * lights still take on their night and day looks.
 */
#include "presentation/backdrop/ingame_anim.h"
#include "presentation/backdrop/ingame_show.h"
#include "scene/drawing/camera.h"
#include "support/world_test.h"

namespace vessimor {
namespace {

using BackdropTest = WorldTest;

TEST_F(BackdropTest, TheDayGoesRoundWhileTheBackdropIsHidden) {
    auto& camera = Root().Add<Camera>(Vec2{7, 11}, std::initializer_list<Layer>{Layer::World});
    Node& backdrop = IngameShow::Build(Root(), camera, camera).GetNode();
    const auto& house = *backdrop.FindInChildren<IngameAnim>();
    const auto waitFor = [&](InGameTime time) {
        // Waits at most 200 seconds, so a cycle that stands still fails the checks instead of
        // hanging the test.
        for (int seconds = 0; seconds < 200 && house.m_GameTime != time; ++seconds) {
            Wait(1);
        }
        // m_GameTime changes before the colours have arrived; the extra time lets them finish.
        Wait(10);
    };
    // Gives the backdrop one step to start before it is hidden.
    Step();
    backdrop.SetActive(false);

    waitFor(InGameTime::Night);
    EXPECT_LT(house.Sky->GetColor().r, 0.3F);
    EXPECT_EQ(house.Moon->GetColor().a, 1);
    EXPECT_EQ(house.NightLights.at(0)->GetColor().a, 1);

    waitFor(InGameTime::Day);
    EXPECT_EQ(house.Sky->GetColor(), kWhite);
    EXPECT_EQ(house.Moon->GetColor().a, 0);
    EXPECT_EQ(house.NightLights.at(0)->GetColor().a, 0);
}

} // namespace
} // namespace vessimor
