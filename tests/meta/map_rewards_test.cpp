/*
 * Plays the rewards handed out on the map and checks them against what the player owns. A typical
 * test starts on the map, reads the prizes of a dialog with Shown, collects them and compares them
 * with Gained. Gained reports the change since its last call and so sets the baseline for the next
 * one, which makes its place in a test matter. Restart launches the game again and expects the
 * holdings to be unchanged.
 */
#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/map_menu.h"
#include "meta/rewards/free_coin.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "purse_test.h"
#include "services/ads/ad_manager.h"
#include "shell/popup/back_click_pop.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

using testing::Contains;
using testing::IsEmpty;

using MapRewards = PurseTest;

TEST_F(MapRewards, EightDaysOfCalendarAndHotTimeGiftsPayWhatTheyShow) {
    // The eighth day pays 220 like the first, so the calendar starts over after seven days.
    constexpr std::array kCalendarGold{220, 270, 310, 440, 530, 650, 880, 220};
    Start(30);
    for (int day = 0; day < std::ssize(kCalendarGold); ++day) {
        SCOPED_TRACE(day);
        options.seed = day;
        // Gives 2027-01-10 to 2027-01-17: each pass is a new day at the same hour, and starting at
        // 10 keeps the day at two digits.
        options.now = fmt::format("2027-01-{}T11:30:00", 10 + day);
        Restart();
        ASSERT_EQ(Open(), Dialogs{Popup::HotTimeGift});
        Goods gift = Shown(Dialog(Popup::HotTimeGift));
        Play({"wait 2"});
        // Even days take the video that doubles the gift, and odd days cancel it and must keep the
        // gift as it was.
        if (day % 2 == 0) {
            WatchVideo("double");
            // Only the first entry is doubled, so this relies on a gift of a single kind.
            gift.begin()->second *= 2;
            EXPECT_FALSE(CanTap("double"));
        } else {
            SkipVideo("double");
        }
        EXPECT_EQ(Shown(Dialog(Popup::HotTimeGift)), gift);
        Play({"tap collect"});
        EXPECT_EQ(Gained(), gift);

        ASSERT_EQ(Open(), Dialogs{Popup::Calendar});
        // On odd days the back key takes the place of both open and collect, and the box must be
        // shown and paid all the same.
        Play({day % 2 == 0 ? "tap open" : "back"});
        const Goods box = Shown(Dialog(Popup::Calendar));
        EXPECT_EQ(box.at("gold"), kCalendarGold.at(day));
        Play({day % 2 == 0 ? "tap collect" : "back"});
        EXPECT_EQ(Gained(), box);

        // Looking at the calendar again pays nothing, and a restart on the same day brings back
        // neither dialog. The one Gained below covers both.
        Play({"tap calendar", "back"});
        Restart();
        EXPECT_THAT(Open(), IsEmpty());
        EXPECT_THAT(Gained(), IsEmpty());
    }
}

TEST_F(MapRewards, LeavingTheMapWhileAGiftIsCountedInDoesNotBringItBack) {
    options.now = "2027-01-05T11:30:00";
    Start(30);
    Tables().m_DailyReward.assign(11, Tables().m_DailyReward.front());
    Dialog(Popup::HotTimeGift).Get<Pop>().Init();
    game->Do("tap collect");
    // Waits only until the dialog has closed, not until the game settles, so that the garage opens
    // while the gold is still being counted in.
    game->WaitUntil([] { return Open().empty(); });
    MapMenu::openCarPort();
    Play({"wait 1", "back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(Gained(), (Goods{{"gold", 100}}));
}

TEST_F(MapRewards, TheLadderPaysEachRungOnceAndClimbsWhenItsCooldownEnds) {
    Start(30);
    const std::vector<FreeReward> ladder = Tables().m_FreeRewardlist;
    for (const FreeReward& rung : ladder) {
        SCOPED_TRACE(rung.index);
        Play({"wait 2", "tap freecoinlist"});
        // The node named Current marks the row of the present rung, and its parent holds the
        // picture and count of the prize.
        const Node& row = *Dialog(Popup::FreeReward).Find("Current")->Parent();
        const Goods shown{{NameOfPicture(*row.Find("Reward")), NumberIn(row.Find("Count")->Get<UILabel>().Text())}};
        Play({"tap ok"});
        WatchVideo("freecoin");
        // Gold is paid at once, while another prize arrives in the gift dialog and is owned only
        // after the collect.
        if (!shown.contains("gold")) {
            EXPECT_EQ(Shown(Dialog(Popup::HotTimeGift)), shown);
            Play({"tap collect"});
        }
        EXPECT_EQ(Gained(), shown);

        // Stops 20 seconds short of the end: the tap must start no video and the index must stay.
        // The 2 seconds waited here and the 20 below then pass the end, and the next pass finds
        // the following rung.
        CurrentClock().Advance(rung.cooltime - 20);
        Play({"tap freecoin", "wait 2"});
        EXPECT_FALSE(CanTap("sandbox_cancel"));
        EXPECT_EQ(PlayerData().FreeRewardnowindex, rung.index);
        Play({"wait 20"});
    }
    // After the last rung the ladder begins again at the first.
    EXPECT_EQ(PlayerData().FreeRewardnowindex, 0);
    Restart();
}

TEST_F(MapRewards, AVideoThatNobodyWaitsForPaysTheFreeCoin) {
    Start(30);
    const FreeReward rung = Tables().m_FreeRewardlist.front();
    ASSERT_EQ(rung.type, 0) << "the first rung pays gold";
    Play({"wait 2"});
    // No button is tapped: the ad is started straight through the manager, and the rung must still
    // be paid and its wait begun.
    AdManager::Instance().Ad_Show({}, {}, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "freecoin");
    Play({"wait 6", "tap sandbox_accept", "wait 2"});
    EXPECT_EQ(Gained(), (Goods{{"gold", rung.reward}}));
    EXPECT_TRUE(TimeManager::Instance().freecoinchk);
}

// Only the map's free coin, of the three, is counted as a click of its place.
TEST_F(MapRewards, TheFreeCoinVideosAreToldApartInAnalytics) {
    Start(30);
    Play({"wait 2", "tap freecoin", "wait 1"});
    EXPECT_EQ(*AdBase::event_name, FB_EVENT_NAME::AD);
    Play({"tap sandbox_cancel", "wait 1", "tap shop", "wait 1", "tap freecoin", "wait 1"});
    EXPECT_EQ(*AdBase::event_name, FB_EVENT_NAME::NONE);
}

// The buttons change only on the clock's tick and at the end of the wait, so a look that is not told stays wrong.
TEST_F(MapRewards, TheMapsAndTheShopsFreeCoinShowTheWaitAndItsEnd) {
    Start(30);
    const auto look = [](Node& root) {
        const Node& button = root.FindInChildren<FreeCoinMovie>()->GetNode();
        return std::pair(button.Find("Rays")->IsActive(), button.Find("Time")->Get<UILabel>().Text());
    };
    Node& map = *World::Current().Root().Find("WorldMap");
    Play({"wait 2"});
    EXPECT_EQ(look(map), std::pair(true, std::string("Free")));
    WatchVideo("freecoin");
    const int wait = Tables().m_FreeRewardlist.front().cooltime;
    // Leaves 65 seconds, less the few played since the payment. That is still over a minute, so
    // the caption reads 01:0x whichever second it is.
    CurrentClock().Advance(wait - 65);
    Play({"wait 1"});
    EXPECT_FALSE(look(map).first);
    EXPECT_THAT(look(map).second, testing::MatchesRegex("01:0[0-9]"));
    Play({"tap shop"});
    EXPECT_EQ(look(Dialog(Popup::Shop)), look(map));

    // Longer than what is left of the 65 seconds, so the wait ends while the shop covers the map.
    // Both buttons must change, the map's too.
    CurrentClock().Advance(70);
    Play({"wait 1"});
    EXPECT_EQ(look(Dialog(Popup::Shop)), std::pair(true, std::string("Free")));
    Play({"tap close"});
    EXPECT_EQ(look(map), std::pair(true, std::string("Free")));
}

// The wait is shown from the moment the video is paid for, not from the clock's next tick.
TEST_F(MapRewards, EveryFreeCoinShowsTheWholeWaitAsSoonAsTheVideoIsPaid) {
    struct Place {
        const char* name;
        int cleared;
        int rung;
        std::vector<std::string> open;
        Popup dialog; // the button's dialog, none for the map's own
    };
    const std::vector<Place> places{
        {"map, gold rung", 30, 0, {"wait 2"}, Popup::None},
        {"map, item rung", 30, 3, {"wait 2"}, Popup::None},
        {"shop", 30, 0, {"wait 2", "tap shop"}, Popup::Shop},
        {"paid item dialog", 29, 0, {"tap play", "tap play", "tap start", "tap C_Item1"}, Popup::ItemBuy},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // A FreeCoinTime of 0 lets the wait be detected below by its change, and with none of the
        // first item left, tapping C_Item1 opens the dialog that sells it.
        Start(place.cleared,
              {{"FreeRewardnowindex", std::to_string(place.rung)}, {"FreeCoinTime", "0"}, {"MyItem0", "0"}});
        for (const std::string& command : place.open) {
            Play({command});
        }
        Node& root = place.dialog == Popup::None ? *World::Current().Root().Find("WorldMap") : Dialog(place.dialog);
        const UILabel& time = root.FindInChildren<FreeCoinMovie>()->GetNode().Find("Time")->Get<UILabel>();
        Play({"tap freecoin", "wait 6"});
        // Do and a wait for the time to be set, instead of Play with its pause: after a second the
        // clock's tick would have corrected a late label, and the test would miss it.
        game->Do("tap sandbox_accept");
        game->WaitUntil([] { return TimeManager::Instance().m_freecointime != 0; });
        const std::string shown = time.Text();
        ASSERT_THAT(shown, testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
        // The pattern above guarantees two digits on each side of the colon. For example, 04:59
        // gives 4 * 60 + 59 = 299 seconds.
        const int seconds = std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
        EXPECT_NEAR(seconds, Tables().m_FreeRewardlist.at(place.rung).cooltime, 1);
    }
}

TEST_F(MapRewards, TheLaddersCooldownOutlastsARestart) {
    Start(30, {{"FreeRewardnowindex", "1"}});
    Play({"wait 2"});
    // A cancelled video pays nothing and leaves the button ready for the one that is watched next.
    SkipVideo("freecoin");
    EXPECT_THAT(Gained(), IsEmpty());
    WatchVideo("freecoin");
    options.now = "2027-01-05T08:05:00";
    Restart();
    Play({"wait 2"});
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("05:")));
    Play({"tap freecoin", "wait 1"});
    EXPECT_FALSE(CanTap("sandbox_cancel"));
    // The caption began with 05:, so at most 5 * 60 + 59 = 359 seconds were left. 400 outlast
    // them, and the ladder moves from rung 1 to 2.
    CurrentClock().Advance(400);
    Play({"wait 2"});
    Restart();
    EXPECT_EQ(PlayerData().FreeRewardnowindex, 2);
}

TEST_F(MapRewards, ThreeVideosADayEachPayGoldAndTheNextBooster) {
    Start(30);
    Play({"wait 2", "tap daily_free"});
    SkipVideo("watch");
    // Read before the first paid video, so it is the sum of the whole day, to be compared with
    // Gained after all three.
    const Goods shown = Shown(Dialog(Popup::DailyFree));
    for (int video = 0; video < 3; ++video) {
        WatchVideo("watch");
    }
    EXPECT_EQ(shown, (Goods{{"gold", 900}, {"booster0", 1}, {"booster1", 1}, {"booster2", 1}}));
    EXPECT_EQ(Gained(), shown);
    EXPECT_THAT(VisibleTexts(), Contains("Back"));
    // With the day's videos used up, the same button only closes the dialog.
    Play({"tap watch"});
    EXPECT_THAT(Open(), IsEmpty());
    Restart();
    EXPECT_FALSE(CanTap("daily_free"));

    options.now = "2027-01-06T08:00:00";
    Restart();
    // The new day opens with the calendar, which has to be collected before the map's buttons can
    // be reached.
    Play({"tap open", "tap collect"});
    EXPECT_TRUE(CanTap("daily_free"));
}

TEST_F(MapRewards, TheStarChestSpendsItsStarsOnlyForThePrizesItShowed) {
    Start(30, {{"MyRewardStar", "30"}});
    // Backing out after the tap on open neither pays nor spends: all 30 stars are still there.
    Play({"wait 2", "tap StarReward_Sprite", "tap open", "back"});
    EXPECT_THAT(Gained(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains("30/10"));

    Play({"tap StarReward_Sprite"});
    // Do returns before the chest has settled, so the next line looks at the button while the
    // chest is opening, when a second tap could come.
    game->Do("tap open");
    EXPECT_FALSE(CanTap("open"));
    game->Settle();
    Goods prizes = Shown(Dialog(Popup::StarReward));
    Play({"tap collect"});
    EXPECT_EQ(Gained(), prizes);

    Restart();
    // The first chest took 10 of the 30 stars and the next costs 15. That leaves 5, too few for
    // another, so the last tap on the chest opens nothing.
    EXPECT_THAT(VisibleTexts(), Contains("20/15"));
    Play({"wait 2", "tap StarReward_Sprite", "tap open"});
    prizes = Shown(Dialog(Popup::StarReward));
    WatchVideo("double");
    for (auto& [name, count] : prizes) {
        count *= 2;
    }
    EXPECT_EQ(Shown(Dialog(Popup::StarReward)), prizes);
    Play({"tap collect", "tap StarReward_Sprite"});
    EXPECT_EQ(Gained(), prizes);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains("5/15"));
}

TEST_F(MapRewards, TheMissionRewardIsPaidOnceAndStartsTheMissionAfresh) {
    Start(30);
    PlayerData().Set(PlayerData().NowMissionLevel, 5);
    Play({"dialog 27"});
    const Goods shown = Shown(Dialog(Popup::MissionReward));
    // The back key follows the collect without a pause between them, and the two together must pay
    // only once.
    game->Do("tap collect");
    Play({"back"});
    EXPECT_EQ(Gained(), shown);
    EXPECT_EQ(PlayerData().NowMissionLevel, 0);
    Restart();
}

} // namespace
} // namespace vessimor
