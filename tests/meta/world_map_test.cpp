/*
 * Checks the world map: a scrolling road of stage buttons, with its marker, star gates, star
 * reveals and gold counter. The tests launch straight onto the map at a chosen frontier, then tap,
 * scroll and resize or call the map's own methods, and read the scene back. The launch number
 * counts from 0 while buttons count from 1, so LaunchOnMap(3) makes stage_4 the frontier.
 * m_isTouch is shared by the whole game, so whatever turns it off has to turn it on again.
 */
#include "meta/map/world_map_ui.h"
#include "meta/title/ui_main.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "scene/animation/animator.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using testing::Contains;
using testing::IsEmpty;

using WorldMap = GameTest;

TEST_F(WorldMap, AFewRowsShowTheWholeRoadAndTheMarkerLeadsBack) {
    LaunchOnMap(150);
    // The frontier is stage_151 here, so the button after it opens nothing.
    Play({"tap stage_152"});
    EXPECT_THAT(Open(), IsEmpty());
    // While the frontier is in view there is no my_position to tap, and Do reports that by
    // throwing.
    EXPECT_THROW(game->Do("tap my_position"), std::runtime_error);
    Play({"wheel 360 600 500", "wait 3", "tap stage_1"});
    EXPECT_FALSE(Map().nextplaychk);
    Play({"back", "tap my_position", "wait 3", "tap stage_151"});
    EXPECT_TRUE(Map().nextplaychk);
    // Even after scrolling from the frontier to stage_1 and back there are at most 16 buttons,
    // because the rows are bound to new stages as they move.
    EXPECT_LE(Map().GetNode().FindAllInChildren<ScrollStageItem>().size(), 16);
}

TEST_F(WorldMap, ASavedFrontierOutOfRangeIsClampedAndARebuildMovesTheMarker) {
    LaunchOnMap(-7);
    EXPECT_EQ(Map().TotalnowStage, 0);
    // Init() pulls a frontier past the end back to the last stage, 292. The marker sits two levels
    // below the stage's node, hence the two Parent() calls.
    PlayerData().CurrentStage = 99999;
    Map().Init();
    EXPECT_THAT(VisibleTexts(), Contains("Stage 292"));
    EXPECT_EQ(Map().GetNode().Find("Marker")->Parent()->Parent()->Name(), "stage_292");
}

TEST_F(WorldMap, AStarRevealBlocksTouchesOnlyWhileItRuns) {
    LaunchOnMap(3);
    auto& button = Map().GetNode().Find("stage_4")->Get<ScrollStageItem>();
    const auto shownStars = [&button] {
        const auto stars = button.GetNode().Find("Stars")->Children();
        return std::ranges::count_if(stars,
                                     [](const Node* star) { return star->Name() == "Star" && star->IsActive(); });
    };
    // The stars show and the touches stop at once, in the same call. The touches come back within
    // the second that follows.
    button.AquiredStarSetting(2);
    EXPECT_FALSE(GameManager::Instance().m_isTouch);
    EXPECT_EQ(shownStars(), 2);
    game->Wait(1);
    EXPECT_TRUE(GameManager::Instance().m_isTouch);

    // Five is cut down to the three stars that a button has.
    button.AquiredStarSetting(5);
    EXPECT_EQ(shownStars(), 3);
    button.GetNode().SetActive(false);
    EXPECT_TRUE(GameManager::Instance().m_isTouch) << "a reveal that is cut short lets go of the touches";
    // On a button that is switched off the call changes nothing: the three stars stay, though one
    // was asked for.
    button.AquiredStarSetting(1);
    EXPECT_EQ(shownStars(), 3);
}

TEST_F(WorldMap, AButtonsFirstBindingLeavesTheFrontierUnlit) {
    LaunchOnMap(3);
    const auto isLit = [](const Node& button) { return button.Find("Halo")->IsActive(); };
    EXPECT_TRUE(isLit(*Map().GetNode().Find("stage_4"))) << "the open map lights the frontier";
    EXPECT_FALSE(isLit(*Map().GetNode().Find("stage_3")));

    // A spare button has never been bound, so the effect of the first Initialize can be seen apart
    // from the second. The same data leaves it dark the first time and lights it the second.
    auto& button = ScrollStageItem::Build(Map().GetNode().AddChild("Spare"), {0, 0});
    const auto frontier = std::make_shared<ScrollStageItemData>(Map().TotalnowStage);
    button.Initialize(frontier);
    EXPECT_FALSE(isLit(button.GetNode()));
    button.Initialize(frontier);
    EXPECT_TRUE(isLit(button.GetNode()));
    button.Initialize(std::make_shared<ScrollStageItemData>(Map().TotalnowStage - 1));
    EXPECT_FALSE(isLit(button.GetNode()));
}

TEST_F(WorldMap, AResizeLeavesTheFrontierLitAndNoOtherButton) {
    LaunchOnMap(17);
    const auto litButtons = [] {
        std::vector<std::string> lit;
        for (const ScrollStageItem* button : Map().GetNode().FindAllInChildren<ScrollStageItem>()) {
            // The halo's own flag says nothing about whether its button is on show, so hidden
            // buttons are left out.
            if (button->GetNode().IsActiveInHierarchy() && button->GetNode().Find("Halo")->IsActive()) {
                lit.push_back(button->GetNode().Name());
            }
        }
        return lit;
    };
    ASSERT_EQ(litButtons(), std::vector<std::string>{"stage_18"});
    // Narrow and tall adds a row, which moves rows onto other buttons.
    for (const char* size : {"size 400 1000", "size 1200 800", "size 600 600", "size 720 1200", "size 400 1000"}) {
        SCOPED_TRACE(size);
        Play({size});
        EXPECT_EQ(litButtons(), std::vector<std::string>{"stage_18"});
    }
}

TEST_F(WorldMap, GoldIsSavedAtOnceAndCountedInWithTouchesBlocked) {
    LaunchOnMap(3, {{"MyGold", "1000"}});
    // Both amounts go into the save at once: 1000 + 99 + 5001 = 6100. The label still reads 1,000
    // at that moment, and the play button does nothing, because touches are blocked until the
    // count has settled.
    WorldMapUI::Instance().GoldSetting(99);
    WorldMapUI::Instance().GoldSetting(5001);
    game->Do("tap play");
    EXPECT_EQ(PlayerData().MyGold, 6100);
    EXPECT_THAT(VisibleTexts(), Contains("1,000"));
    game->Settle();
    EXPECT_THAT(VisibleTexts(), Contains("6,100"));
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_TRUE(GameManager::Instance().m_isTouch);
}

TEST_F(WorldMap, TheGoldButtonComesInAgainWhenItGetsThrough) {
    LaunchOnMap(3);
    const auto& animation = WorldMapUI::Instance().GetNode().Find("goldplus")->Get<Animator>();
    // Lets the button's first entrance finish, so that the flag is down and a later true can only
    // come from a tap.
    Play({"wait 1"});
    ASSERT_FALSE(animation.GetBool("BUTTON_DISPLAY"));
    GameManager::Instance().m_isTouch = false;
    game->Do("tap goldplus");
    EXPECT_FALSE(animation.GetBool("BUTTON_DISPLAY"));
    GameManager::Instance().m_isTouch = true;
    game->Do("tap goldplus");
    EXPECT_TRUE(animation.GetBool("BUTTON_DISPLAY"));
    EXPECT_EQ(Open(), Dialogs{Popup::Shop});
}

TEST_F(WorldMap, AStarGateHoldsBackOnlyAPlayerWhoIsShortOfStars) {
    LaunchOnMap(38);
    EXPECT_TRUE(Map().GateWayChk());
    // Place 39 has a gate that asks for 60 stars: 60 pass and 59 do not. At 38 the way is free
    // without any stars being set. Being turned away also opens the gate's dialog.
    LaunchOnMap(39, {{"MyStar", "60"}});
    EXPECT_TRUE(Map().GateWayChk());
    PlayerData().MyStar = 59;
    EXPECT_FALSE(Map().GateWayChk());
    EXPECT_EQ(Open(), Dialogs{Popup::GateWay});
}

TEST_F(WorldMap, ABreakingTileReportsEachTime) {
    LaunchOnMap(3);
    int broken = 0;
    for (const char* button : {"stage_3", "stage_4"}) {
        // The report comes while the game waits and not from the call itself. The second tile
        // shows that the first report has not used the mechanism up.
        Map().BreakableStageSet(*Map().GetNode().Find(button), [&broken] { ++broken; });
        game->Wait(2);
    }
    EXPECT_EQ(broken, 2);
}

TEST_F(WorldMap, TheScreenClassFollowsTheWindowsShape) {
    // The size is set before each launch, which is when the shape is judged. 1560 / 720 is about
    // 2.17 and counts as ultra wide; 1280 / 720 is about 1.78 and falls in neither wide class.
    options.frameSize = {720, 1560};
    LaunchOnMap(3);
    EXPECT_TRUE(*UI_Main::_isUtraWideRatio_S);
    EXPECT_NEAR(*UI_Main::_CameraSize, 7.15, 0.01);
    const auto statusBar = [] { return CurrentSandboxes().device.GetStatusBar(); };
    EXPECT_TRUE(statusBar().shown && statusBar().style == 2) << "a tall phone shows its bar";
    options.frameSize = {720, 1280};
    LaunchOnMap(3);
    EXPECT_FALSE(*UI_Main::_IsWideRatio || *UI_Main::_isUtraWideRatio);
    EXPECT_FALSE(statusBar().shown);
}

} // namespace

} // namespace vessimor
