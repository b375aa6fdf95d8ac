/*
 * Opens, covers and closes dialogs in a running game and checks which stay open, what can be
 * tapped and when an ad may show. Commands such as "dialog 5" or "back" go through the game, while
 * pushes, notices and callbacks are set straight on shared managers and static members. Steps
 * within a test therefore build on what the earlier ones left there.
 */
#include "shell/ad_gates.h"
#include "shell/popup/add_ui_text_list.h"
#include "shell/popup/loading.h"
#include "shell/popup/message_pops.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Popups : public GameTest {
protected:
    void SetUp() override { LaunchOnMap(3); }
    static Popup_Manager& Manager() { return Popup_Manager::Instance(); }
};

TEST_F(Popups, APushBlocksInputUntilItShowsAndIsNotRepeated) {
    Manager().Popup_Push(Popup::Quit);
    Manager().Popup_Push(Popup::Quit);
    game->Do("back");
    EXPECT_FALSE(GameManager::Instance().m_isTouch);
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    Play({"wait 0", "dialog 5"});
    // The two pushes leave one Quit in the list, with Help above it, so keep_playing is out of
    // reach until back has closed Help.
    EXPECT_EQ(Open(), (Dialogs{Popup::Quit, Popup::Help}));
    EXPECT_THROW(game->Do("tap keep_playing"), std::runtime_error);
    Play({"back", "tap keep_playing"});
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_THROW(game->Do("dialog 50"), std::runtime_error);
}

TEST_F(Popups, ADialogClosedBeforeItAppearsStaysAwayAndGivesInputBack) {
    Manager().Popup_Push(Popup::Quit);
    Manager().Popup_Pop();
    game->Wait(1);
    EXPECT_FALSE(Manager().NodeOf(Popup::Quit).IsActive());
    EXPECT_TRUE(GameManager::Instance().m_isTouch);
}

TEST_F(Popups, ASlideClosesItsOwnDialogEvenWhenAnotherHasOpenedAboveIt) {
    Play({"dialog 5"});
    game->Do("tap close");
    NoticePop::Show("Hello");
    // The notice goes up before the slide has settled. Closing whatever is on top when the slide
    // ends would take the notice and leave the help.
    game->Settle();
    EXPECT_EQ(Open(), Dialogs{Popup::Notice});
    EXPECT_THAT(VisibleTexts(), Contains("Hello"));
}

TEST_F(Popups, TheMessagesRunTheRightActionOnce) {
    int accepted = 0;
    int declined = 0;
    OneButtonPopup::OKButtonAction = [&] {
        ++accepted;
        NoticePop::Show("Next");
    };
    TwoButtonPopup::CloseButtonAction = [&] { ++declined; };
    Play({"dialog 40", "back", "dialog 40", "tap cancel"});
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(declined, 1);

    Play({"dialog 39", "back"});
    EXPECT_EQ(Open(), Dialogs{Popup::Notice});
    // The action ran when back closed the first message and was used up, so ok on the second
    // leaves the count at 1.
    Play({"back", "dialog 39", "tap ok"});
    EXPECT_EQ(accepted, 1);
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Popups, TheHelpClosesAfterItsNinthPageAndOpensOnItsFirst) {
    for (int round = 0; round < 2; ++round) {
        Play({"dialog 5"});
        for (int page = 1; page <= 9; ++page) {
            EXPECT_THAT(VisibleTexts(), Contains(std::to_string(page) + "/9"));
            Play({"tap next"});
        }
        EXPECT_THAT(Open(), IsEmpty());
    }
}

TEST_F(Popups, AnAdWaitsForStageElevenTwoMinutesAndAFreeScreen) {
    AdGates& gates = AdGates::Instance();
    game->Wait(121);
    EXPECT_FALSE(gates.addisplaychk());
    // Counted from zero, 10 is the eleventh stage.
    Map().TotalnowStage = 10;
    Loading::Instance().SetShow(true);
    gates.adddisplaysetting();
    EXPECT_EQ(gates.m_fulladdisplaycnt, 0);
    Loading::Instance().SetShow(false);
    gates.adddisplaysetting();
    EXPECT_EQ(gates.m_fulladdisplaycnt, 1);
    // The two minutes run from the ad counted above: 119 seconds are too few, 121 are enough.
    game->Wait(119);
    EXPECT_FALSE(gates.addisplaychk());
    game->Wait(2);
    EXPECT_TRUE(gates.addisplaychk());
}

using TextList = GameTest;

TEST_F(TextList, ALongTextScrollsAndIsBackAtTheTopWhenShownAgain) {
    LaunchOnMap(3);
    Node& list = AddUITextList::Build(Map().GetNode(), std::string(20, '\n') + "end", {0, 0}, {400, 200}).GetNode();
    auto& scroll = list.Find("Scroll")->Get<UIScrollView>();
    scroll.MoveTo(150);
    game->Wait(1);
    EXPECT_EQ(scroll.Offset(), 150);
    list.SetActive(false);
    list.SetActive(true);
    EXPECT_EQ(scroll.Offset(), 0);
}

} // namespace

} // namespace vessimor
