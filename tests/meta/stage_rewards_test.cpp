/*
 * Checks what a stage hands out besides the clear itself: balloon offers, the gift box, and the
 * coins, chests and videos of the result dialog. The tests start at 29, press the real buttons and
 * compare what a dialog shows with what arrives. Gained() reports only what came in since its last
 * call, so each call also sets the starting point for the next, and moving one changes what a
 * later check means. A visible sandbox_cancel button is the sign that a video is running.
 */
#include "bot/bot.h"
#include "core/kinds.h"
#include "data/save/security_player_prefs.h"
#include "meta/economy.h"
#include "meta/rewards/reward_box.h"
#include "meta/rewards/star_reward_box.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "purse_test.h"
#include "services/ads/ad_manager.h"
#include "shell/stage/game_result_pop.h"
#include "ui/ui_button.h"

#include <fmt/core.h>

#include <set>

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StageRewards : public PurseTest {
protected:
    void EnterStage() { Play({"tap play", "tap play", "tap start"}); }

    void ReachResult(int stars) {
        EnterStage();
        WinStage(stars);
        Play({"wait 5"});
        ASSERT_EQ(Open(), Dialogs{Popup::GameResult});
    }

    // By the names of their pictures.
    static std::multiset<std::string> SpecialPieces() {
        // A multiset keeps two equal pieces apart as two entries, so a board that gains a second
        // copy of a piece still compares as different.
        std::multiset<std::string> pieces;
        for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
            if (cell->m_Item && cell->m_Item->m_ItemType != ItemType::Normal) {
                pieces.emplace(ItemSpriteName(cell->m_Item->m_ItemType, cell->m_Item->m_Color));
            }
        }
        return pieces;
    }

    // Up to the first moment at which the result can be skipped.
    void ClearWithoutWaiting(int stars) {
        MatchManager& match = MatchManager::Instance();
        // Puts the score on the threshold for the wanted stars and forces the clear, so no moves
        // are played. Any count other than 3 gives the two-star score.
        match.GameScore = static_cast<int>(stars == 3 ? match.m_CSD.scoreStar3 : match.m_CSD.scoreStar2);
        match.SetMatchState(MatchState::GameClear);
        game->WaitUntil([] { return CanTap("skip"); });
    }

    static int Moves() { return MatchManager::Instance().m_CSD.limit_Move; }
};

TEST_F(StageRewards, EveryBalloonPaysWhatItsOfferShows) {
    Start(29);
    EnterStage();
    RewardBox& balloon = *World::Current().Root().FindInChildren<RewardBox>();
    // Raises the balloon's chance to the full 100 and restarts it, so that the wait below does not
    // hang on luck.
    balloon.Percentage = 100;
    balloon.ReStart();
    game->WaitUntil([] { return CanTap("balloon"); });
    // Turns the balloon's video down, then opens and confirms an unrelated dialog. If the declined
    // video were still pending, that confirmation would start it and sandbox_cancel would appear.
    Play({"wait 5", "tap balloon", "tap cancel", "dialog 39", "tap ok", "wait 1"});
    EXPECT_FALSE(CanTap("sandbox_cancel")) << "a declined video must not start from a later message";

    // Walks over a copy, because the body overwrites the table itself. With a single row left in
    // it, the balloon can offer nothing but the row under test.
    for (const FreeBox& row : std::vector(Tables().m_FreeBoxlist)) {
        SCOPED_TRACE(row.index);
        Tables().m_FreeBoxlist = {row};
        balloon.PlayRewardBox(false);
        Play({"wait 9", "tap balloon"});
        const Node& offer = Dialog(Popup::TwoButton);
        // Read before the video starts, while the offer is still on screen.
        const Goods shown{
            {NameOfPicture(*offer.Find("Picture")), NumberIn(offer.Find("Count")->Get<UILabel>().Text())}};
        const int moves = Moves();
        WatchVideo("ok");
        // Gold brings one more dialog to confirm; the other rewards do not.
        if (shown.contains("gold")) {
            Play({"tap ok"});
        }
        Goods gained = Gained();
        // Extra moves go to the stage's limit and not to the purse, so the difference is added by
        // hand under the name its picture has. A limit that rises from 20 to 23 becomes {"move",
        // 3}.
        if (Moves() != moves) {
            gained["move"] = Moves() - moves;
        }
        EXPECT_EQ(gained, shown);
        EXPECT_THAT(Open(), IsEmpty());
    }
    Restart();
}

TEST_F(StageRewards, TheGiftBoxComesAfterTheFirstMoveAndPlacesThePieceItShowsOnce) {
    Start(29);
    EnterStage();
    EXPECT_FALSE(CanTap("ADreward"));
    Bot(Policy::greedy, 0).ChooseMove().value().Make();
    Play({"wait 1", "wait 1"});
    SkipVideo("ADreward");
    // Taken after the bot's move, which may have made special pieces of its own, and before the
    // video that pays.
    std::multiset<std::string> expected = SpecialPieces();
    WatchVideo("ADreward");
    Play({"wait 2"});
    // The box still holds the picture of the piece it gave. SpecialPieces() uses the same picture
    // names, so one insertion turns the old board into the expected one.
    expected.insert(World::Current().Root().Find("GiftBox")->Find("Piece")->Get<UISprite>().GetSprite()->name);
    EXPECT_EQ(SpecialPieces(), expected);
    EXPECT_FALSE(CanTap("ADreward"));
    // Neither CancelAD nor a further move brings the box back: it is used up after one piece.
    AdManager::CancelAD();
    Bot(Policy::greedy, 0).ChooseMove().value().Make();
    Play({"wait 1", "wait 1"});
    EXPECT_FALSE(CanTap("ADreward"));
}

TEST_F(StageRewards, TheGiftBoxAsADialogPlacesAPieceAndLeadsBackToTheStage) {
    Start(29);
    EnterStage();
    // Only the number of special pieces is compared here, not which piece was added.
    const std::size_t before = SpecialPieces().size();
    Play({"dialog 43", "wait 1"});
    WatchVideo("ADreward");
    Play({"wait 2", "tap close", "wait 1"});
    EXPECT_EQ(SpecialPieces().size(), before + 1);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_TRUE(MatchManager::Instance().IsWaitingForMove());
}

TEST_F(StageRewards, TheResultsAdTakesNoPressesUnderAnotherDialog) {
    Start(29);
    ReachResult(1);
    // Held by reference across both checks, so it is the same button that goes dead while the
    // daily_free dialog lies on top and comes alive when that closes.
    const auto& ad = Dialog(Popup::GameResult).Find("native_ad")->Get<UIButton>();
    Play({"tap daily_free"});
    EXPECT_FALSE(ad.IsEnabled());
    Play({"tap close", "wait 1"});
    EXPECT_TRUE(ad.IsEnabled());
}

TEST_F(StageRewards, TheResultsExtrasCountUpToTheirExactAmountsAndPayNothing) {
    Start(29);
    ReachResult(1);
    const int gold = Gained().at("gold");
    auto& result = Popup_Manager::Instance().Get<GameResultPop>(Popup::GameResult);
    result.StartRoutine(result.truckgoldplusani({.grade = 2, .goldplus = 4}));
    Play({"wait 3"});
    result.StartRoutine(result.RewardGoldAnimation(33, 7));
    Play({"wait 1"});
    // The total takes in the 4 from the truck and the 33 from the gold animation, while the 7
    // stays apart in brackets. A stage that paid 20 shows "+57 (+7)". The purse gets none of it,
    // as the next check shows.
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{} (+7)", gold + 37)));
    EXPECT_THAT(Gained(), IsEmpty());

    // Asked for twice, half a second apart, before the truck dialog has come up. It must open
    // once: a single "tap ok" has to lead back to the result alone.
    result.RewardTruckSetting();
    Play({"wait 0.5"});
    result.RewardTruckSetting();
    EXPECT_EQ(Open(), Dialogs{Popup::GameResult});
    Play({"wait 1"});
    EXPECT_EQ(Open(), (Dialogs{Popup::GameResult, Popup::TruckReward}));
    Play({"tap ok", "wait 2"});
    EXPECT_EQ(Open(), Dialogs{Popup::GameResult});
}

TEST_F(StageRewards, TheResultsBonusCoinsArePaidOnceAndOnlyForNewStars) {
    Start(29);
    ReachResult(2);
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{}", Gained().at("gold"))));
    Play({"tap bonus_coins", "tap bonus_coins"});
    EXPECT_EQ(Gained(), (Goods{{"gold", 10}}));
    // The skipped video pays nothing, the watched one pays 300, and the third press starts no
    // video. One Gained() covers all three, so any extra payment would show in the sum.
    SkipVideo("video_coins");
    WatchVideo("video_coins");
    Play({"tap video_coins", "wait 1"});
    EXPECT_FALSE(CanTap("sandbox_cancel"));
    EXPECT_EQ(Gained(), (Goods{{"gold", 300}}));
    Play({"tap daily_free"});
    WatchVideo("watch");
    EXPECT_EQ(Gained(), (Goods{{"gold", 300}, {"booster0", 1}}));

    // Two stars again on the same stage are no new stars, so both coin buttons pay nothing this
    // time.
    Play({"back", "tap retry", "tap play", "tap start"});
    WinStage(2);
    Play({"wait 5", "tap bonus_coins", "tap video_coins", "wait 1"});
    EXPECT_FALSE(CanTap("sandbox_cancel"));
    EXPECT_THAT(Gained(), IsEmpty());
    Restart();
}

// Each chest count that the result shows in turn, until its buttons appear.
TEST_F(StageRewards, TheResultsChestCountsEachNewStarInAsItLands) {
    Start(29, {{"MyRewardStar", "7"}});
    const std::string threshold = fmt::format("/{}", StarRewardBox::Threshold().value());
    // Finds the count by its ending, such as "/" and the threshold, and gives an empty text as
    // long as no count is on screen.
    const auto chest = [&threshold] {
        const std::vector<std::string> texts = VisibleTexts();
        const auto count = std::ranges::find_if(texts, [&](const auto& text) { return text.ends_with(threshold); });
        return count == texts.end() ? "" : *count;
    };
    EnterStage();
    ClearWithoutWaiting(2);
    std::vector<std::string> counts;
    while (!CanTap("next")) {
        // Looks once per step and notes a count only when it differs from the last, so each value
        // appears once however long it stays.
        if (const std::string count = chest(); !count.empty() && (counts.empty() || counts.back() != count)) {
            counts.push_back(count);
        }
        game->Wait(kStepSeconds);
    }
    // Seven stars were saved and the clear brings two, which must land one at a time.
    EXPECT_THAT(counts, ElementsAre("7" + threshold, "8" + threshold, "9" + threshold));
    Play({"tap StarReward_Sprite"});
    EXPECT_EQ(Open().back(), Popup::GameResult) << "the chest is not full yet";

    // Three stars on a stage that already had two add just one, so the chest goes from 9 to 10.
    // The skip must jump straight to the final count.
    Play({"tap retry", "tap play", "tap start"});
    ClearWithoutWaiting(3);
    game->WaitUntil([&] { return !chest().empty(); });
    EXPECT_EQ(chest(), "9" + threshold);
    Play({"tap skip"});
    EXPECT_EQ(chest(), "10" + threshold);
    Play({"tap StarReward_Sprite"});
    EXPECT_EQ(Open().back(), Popup::StarReward);
}

TEST_F(StageRewards, TheResultsVideoChestCostsNoStarsAndRestsForThreeHours) {
    Start(29);
    // A saved time that cannot be read must not hold the chest back: the video below still starts.
    SecurityPlayerPrefs::SetString("SPECIALREWARDTIME", "unreadable");
    ReachResult(3);
    // Throws away what the clear itself paid, so that the next call holds the chest's prizes
    // alone.
    Gained();
    SkipVideo("video_chest");
    WatchVideo("video_chest");
    // The "back" must not close the opened chest, since its prizes are read from the dialog right
    // after.
    Play({"tap open", "back"});
    const Goods prizes = Shown(Dialog(Popup::StarReward));
    Play({"tap collect"});
    EXPECT_EQ(Gained(), prizes);
    EXPECT_EQ(PlayerData().MyRewardStar, 3);
    AdManager::CancelAD();
    Play({"tap video_chest", "wait 1"});
    EXPECT_FALSE(CanTap("sandbox_cancel"));

    // At 09:30 the chest has an hour and a half to go, so its three hours end at about 11:00.
    // Moving the clock on by two hours, to about 11:30, passes that point and the video can be
    // watched again.
    options.now = "2027-01-05T09:30:00";
    Restart();
    ReachResult(3);
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("01:30:")));
    CurrentClock().Advance(2 * 60 * 60);
    WatchVideo("video_chest");
    EXPECT_EQ(Open(), (Dialogs{Popup::GameResult, Popup::StarReward}));
}

} // namespace
} // namespace vessimor
