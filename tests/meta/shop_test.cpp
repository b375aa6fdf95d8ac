/*
 * Plays the purchases: the shop's rows, the package lists, the starter offer, the bank, single
 * items, gates and the removal of ads. The usual pattern is to read what is shown, buy it through
 * the sandbox's payment dialog and compare it with Gained, whose baseline moves with each call. A
 * Restart then shows that the holdings were saved, and often that a thing sold once is not offered
 * again. The free coin tests follow the wait kept by TimeManager, which the map, the shop and the
 * item dialog all display.
 */
#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/world_map_ui.h"
#include "meta/rewards/free_coin.h"
#include "meta/shop/bank_pop.h"
#include "meta/shop/shop_pop.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "purse_test.h"
#include "scene/animation/animator.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Shop : public PurseTest {
protected:
    // Buys from the row that has this button, and expects what the row shows.
    void BuyRow(Popup dialog, const std::string& button) {
        SCOPED_TRACE(button);
        // Read before the purchase, and from the button's parent, so that only the prizes of this
        // row are counted.
        const Goods shown = Shown(*Dialog(dialog).Find(button)->Parent());
        ScrollTo(button);
        Buy(button);
        EXPECT_EQ(Gained(), shown);
    }

    // Does nothing if the button is already in reach, and gives up without an error after 40
    // turns. The wheel turns one way only, so a row that has been passed is not found again.
    void ScrollTo(const std::string& button) {
        for (int turn = 0; turn < 40 && !CanTap(button); ++turn) {
            Play({"wheel 360 700 -1", "wait 1"});
        }
    }
};

TEST_F(Shop, TheShopsOwnFreeCoinPaysItsRungAndStartsTheWait) {
    Start(30);
    Play({"wait 2", "tap shop"});
    const auto& shop = Popup_Manager::Instance().Get<ShopPop>(Popup::Shop);
    // The item rung pays one bomb although its reward says 70, and the gold rung pays the 70
    // whatever its kind. A type that is neither, here 7, pays nothing but must still start the
    // wait.
    for (const auto& [type, paid] :
         {std::pair(kGoldRung, Goods{{"gold", 70}}), std::pair(kItemRung, Goods{{"bomb", 1}}), std::pair(7, Goods{})}) {
        SCOPED_TRACE(type);
        // The pass before has set this, so without the reset the check below would prove nothing.
        TimeManager::Instance().freecoinchk = false;
        Tables().m_FreeRewardlist = {{.cooltime = 60, .type = type, .kind = 2, .reward = 70}};
        shop.FreeVideoRewardResult();
        Play({"wait 1"});
        EXPECT_EQ(Gained(), paid);
        EXPECT_TRUE(TimeManager::Instance().freecoinchk);
        EXPECT_THAT(VisibleTexts(), Contains("00:59"));
    }
}

// Gold that the map pays while the shop is open is counted up in the shop's label too: on the map once the flying coin
// lands, alongside the map's own label, and in a stage, where nothing flies, at once.
TEST_F(Shop, GoldThatTheMapPaysIsCountedUpInTheShopsLabel) {
    for (const bool inStage : {false, true}) {
        SCOPED_TRACE(inStage ? "in a stage" : "on the map");
        Start(29, {{"MyGold", "1000"}, {"FreeCoinTime", "0"}});
        const FreeReward rung = Tables().m_FreeRewardlist.front();
        ASSERT_EQ(rung.type, kGoldRung);
        ASSERT_LT(rung.reward, 100) << "counted in steps of 20";
        if (inStage) {
            Play({"tap play", "tap play", "tap start", "dialog 2"});
        } else {
            Play({"wait 2", "tap shop"});
        }
        // Captions may hold separators, as in 1,000, and NumberIn keeps only the digits.
        const auto shown = [](const Node& counter) { return NumberIn(counter.Find("Amount")->Get<UILabel>().Text()); };
        const Node& shop = *Dialog(Popup::Shop).Find("Gold");
        const Node& map = *WorldMapUI::Instance().GetNode().Find("Gold");
        Play({"tap freecoin", "wait 6"});
        game->Do("tap sandbox_accept");
        std::vector<int> counted{shown(shop)};
        // 0 means that the label has not moved yet, which is why the frames below are counted from
        // 1.
        int shopFrame = 0;
        int mapFrame = 0;
        // Looks at the labels 60 times a second for about two seconds and keeps each new value of
        // the shop's. A label that jumped straight to the total would lack the steps between.
        for (int frame = 1; frame < 120; ++frame) {
            game->Wait(1.0F / 60);
            if (const int gold = shown(shop); gold != counted.back()) {
                counted.push_back(gold);
                shopFrame = shopFrame == 0 ? frame : shopFrame;
            }
            mapFrame = mapFrame == 0 && shown(map) != 1000 ? frame : mapFrame;
        }
        EXPECT_EQ(PlayerData().MyGold, 1000 + rung.reward);
        std::vector<int> expected{1000};
        // With a reward of 70 the list is 1000, 1020, 1040, 1060 and then 1070. The loop stops
        // below the total, so a total that falls on a step is not listed twice.
        for (int gold = 1020; gold < PlayerData().MyGold; gold += 20) {
            expected.push_back(gold);
        }
        expected.push_back(PlayerData().MyGold);
        EXPECT_EQ(counted, expected);
        if (!inStage) {
            EXPECT_NEAR(shopFrame, mapFrame, 1) << "the shop counts as the coin lands";
        }
    }
}

TEST_F(Shop, WhileThePaidItemDialogIsShownItAloneHearsThatTheFreeCoinIsReady) {
    Start(29, {{"MyItem0", "0"}});
    Play({"tap play", "tap play", "tap start", "tap C_Item1"});
    ASSERT_EQ(Open(), Dialogs{Popup::ItemBuy});
    WatchVideo("freecoin");
    // Here the rung's prize comes in the gift dialog, which has to be collected to get back to the
    // item dialog.
    Play({"tap collect"});
    const auto hops = [](const Node& root) {
        return root.FindInChildren<FreeCoinMovie>()->GetNode().Find("Rays")->IsActive();
    };
    const Node& dialog = Dialog(Popup::ItemBuy);
    EXPECT_FALSE(hops(dialog));
    CurrentClock().Advance(Tables().m_FreeRewardlist.front().cooltime);
    Play({"wait 1"});
    EXPECT_TRUE(hops(dialog));
    Play({"back"});
    // An empty list shows both that the closed dialog has let go and that no other display, such
    // as the map's, was listening behind it.
    EXPECT_FALSE(TimeManager::FreeCoinDisplay->HasListeners());
}

TEST_F(Shop, EveryRowGrantsWhatItShows) {
    Start(30);
    // A payment that is cancelled must grant nothing and leave the row for sale.
    Play({"tap shop", "tap package_1", "wait 1", "tap sandbox_cancel"});
    EXPECT_THAT(Gained(), IsEmpty());
    BuyRow(Popup::Shop, "package_1");
    // The rows have to be bought in the order in which they come into reach, since ScrollTo cannot
    // turn back.
    for (int package = 7; package >= 2; --package) {
        BuyRow(Popup::Shop, fmt::format("package_{}", package));
    }
    for (int pack = 6; pack >= 1; --pack) {
        BuyRow(Popup::Shop, fmt::format("gold_{}", pack));
    }
    Restart();
    Play({"tap shop"});
    EXPECT_EQ(Dialog(Popup::Shop).Find("package_1"), nullptr);
}

TEST_F(Shop, TheRemovalOfAdsIsSoldOnceWhereverItIsBought) {
    for (const std::string way : {"tap shop", "dialog 7", "wait 0"}) {
        SCOPED_TRACE(way);
        Start(30, {{"addfreechk", "False"}});
        Play({way});
        // The last way opens no dialog and uses the map's own button. The shop and the separate
        // dialog each have a button of another name.
        const std::string button = Open().empty() ? "remove_ads" : way == "tap shop" ? "free_ads" : "buy";
        ScrollTo(button);
        Buy(button);
        EXPECT_FALSE(CanTap(button));
        EXPECT_THAT(Gained(), IsEmpty());
        Restart();
        EXPECT_TRUE(PlayerData().AdsFreeChk);
        EXPECT_FALSE(CanTap("remove_ads"));
    }
}

TEST_F(Shop, ThePackageListsOfTheMapAndTheGarageGrantWhatTheyShow) {
    // With 100 stages cleared the garage's truck shop can be tapped, which it cannot be with 29.
    Start(100);
    Play({"tap packages"});
    for (const char* package : {"package_1", "package_2", "package_3", "package_4"}) {
        BuyRow(Popup::SpecialItem, package);
    }
    Play({"back", "tap garage", "tap truck_shop"});
    for (const char* package : {"package_5", "package_6", "package_7"}) {
        BuyRow(Popup::SpecialItem2, package);
    }
    Play({"back", "back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    Restart();
}

TEST_F(Shop, TheStarterOfferComesOnceARunAndBuyingItGoesOnQuitting) {
    const auto quitStage = [this] { Play({"tap play", "tap play", "tap start", "back", "tap quit"}); };
    Start(29);
    quitStage();
    ASSERT_EQ(Open(), Dialogs{Popup::Package});
    Play({"back"});
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    // The second time in one run, quitting leads back without the offer. A restart begins a new
    // run and brings it back, until it has been bought.
    quitStage();
    EXPECT_FALSE(Popup_Manager::Instance().IsOpen(Popup::Package));

    Restart();
    quitStage();
    const Goods shown = Shown(Dialog(Popup::Package));
    Buy("buy");
    EXPECT_EQ(Gained(), shown);
    // Buying finishes the quitting that the offer had interrupted, so no further tap is needed to
    // reach the map.
    EXPECT_EQ(Screen(), GAMESTATE::WorldMap);
    Restart();
    quitStage();
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Shop, TheBankIsSoldFromHalfFullAndPaysWhatItShows) {
    // One short of 11000, half of the 22000 of a full bank: the tap on buy closes the dialog and
    // asks for no payment.
    Start(30, {{"BankGold", "10999"}});
    Play({"tap bank", "tap buy"});
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_FALSE(CanTap("sandbox_accept"));

    Start(30, {{"BankGold", "11000"}});
    Play({"tap bank"});
    EXPECT_THAT(VisibleTexts(), Contains("11,000"));
    Buy("buy");
    EXPECT_EQ(Gained(), (Goods{{"gold", 11000}}));
    EXPECT_THAT(Open(), IsEmpty());
    Restart();
    EXPECT_EQ(PlayerData().BankGold, 0);
}

TEST_F(Shop, TheMapsBankButtonWigglesWhileTheBankIsFull) {
    Start(30, {{"BankGold", "22000"}});
    const auto& button = World::Current().Root().Find("WorldMap")->Find("bank")->Get<Animator>();
    EXPECT_EQ(button.CurrentClip(), "Bank_Box_Full");
    Play({"tap bank"});
    Buy("buy");
    EXPECT_EQ(button.CurrentClip(), "Bank_Box_Idle");
}

TEST_F(Shop, AFirstClearThatFillsTheBankOffersItBeforeTheResult) {
    // 500 short of full, which the win makes up. The result is held back until the bank's dialog
    // is done with.
    Start(29, {{"BankGold", "21500"}});
    Play({"tap play", "tap play", "tap start"});
    WinStage(1);
    ASSERT_EQ(Open(), Dialogs{Popup::Bank});
    EXPECT_THAT(VisibleTexts(), Contains("22,000"));
    Buy("buy");
    EXPECT_EQ(Open(), Dialogs{Popup::GameResult});
    EXPECT_EQ(Gained(), (Goods{{"gold", BankPop::MaxGold + 60}})) << "the bank, and the gold of one star";
    Restart();
}

TEST_F(Shop, AnItemIsSoldForItsPriceOrAVideoAndTooLittleGoldOpensTheShop) {
    Start(29, {{"MyGold", "1400"}, {"MyItem0", "0"}, {"MyItem1", "0"}});
    Play({"tap play", "tap play", "tap start", "tap C_Item2"});
    // The price and the player's own gold are both 1,400, hence twice. The purchase takes exactly
    // all of it.
    EXPECT_THAT(VisibleTexts(), Contains("1,400").Times(2));
    Play({"tap buy"});
    EXPECT_EQ(Gained(), (Goods{{"gold", -1400}, {"bomb", 3}}));

    // With no gold left, the tap on buy opens the shop on top of the item dialog, which must still
    // be there after the back key.
    Play({"tap C_Item1", "tap buy"});
    EXPECT_EQ(Open(), (Dialogs{Popup::ItemBuy, Popup::Shop}));
    Play({"back"});
    SkipVideo("video");
    WatchVideo("freecoin");
    const Goods rung = Shown(Dialog(Popup::HotTimeGift));
    Play({"tap collect"});
    EXPECT_EQ(Gained(), rung);
    // The video pays a single item where the gold bought three. It also closes the dialog and
    // hands the stage back to the player.
    WatchVideo("video");
    EXPECT_EQ(Gained(), (Goods{{"hammer", 1}}));
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_TRUE(MatchManager::Instance().IsWaitingForMove());
    Restart();
}

TEST_F(Shop, AGateIsChargedOnceAndOnlyWhenItCanBePaid) {
    // One short of the gate's price of 2000, so the shop opens instead and nothing is charged.
    Start(30, {{"MyGold", "1999"}});
    Play({"dialog 11", "tap unlock"});
    EXPECT_EQ(Open(), (Dialogs{Popup::GateWay, Popup::Shop}));
    EXPECT_THAT(Gained(), IsEmpty());

    Start(30, {{"MyGold", "5000"}});
    Play({"dialog 11"});
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // The position is kept, so that the second tap lands on the same spot whatever the first one
    // has done to the button. Two taps must cost 2000, not 4000.
    const Vec2 unlock = std::ranges::find(buttons, "unlock", &ReachableButton::name)->pixel;
    TapAt(unlock);
    TapAt(unlock);
    Play({"wait 3"});
    EXPECT_EQ(Gained(), (Goods{{"gold", -2000}}));
    EXPECT_EQ(Map().TotalnowStage, 31);
}

} // namespace
} // namespace vessimor
