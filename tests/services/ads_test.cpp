/*
 * Checks how AdManager chooses among three ad networks, reports rewards, reloads and shows its
 * banner. Start makes the earlier networks fail and gives the rest time to load, Request asks for
 * a video and collects the answers in reports, and Watch closes the video's screen and checks that
 * playing has ended. Tests change a sandbox's misbehaviour to bring on failures.
 */
#include "services/ads/ad_manager.h"
#include "support/fake_presenter.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAre;

class AdsTest : public WorldTest {
protected:
    // The networks before the one given have nothing to show.
    AdManager& Start(int firstWorking = 0) {
        for (int i = 0; i < firstWorking; ++i) {
            networks.at(i)->misbehaviour.fail = true;
        }
        // The manager asks through these functions each time, so a test may change frontier or
        // adsRemoved after Start.
        AdManager& ads = AdManager::AddTo(Root(), {[this] { return frontier; }, [this] { return adsRemoved; },
                                                   [this](int text, auto) { notices.push_back(text); }});
        Step(10);
        return ads;
    }

    // Returns whether a video could be shown. Old reports are dropped first, so those left belong
    // to this request alone.
    bool Request() {
        reports.clear();
        return AdManager::Instance().Ad_Show([this](bool rewarded) { reports.push_back(rewarded); }, {},
                                             FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "here");
    }

    void Watch(bool toTheEnd) {
        ASSERT_TRUE(Request());
        EXPECT_TRUE(AdManager::Instance().IsAdPlaying);
        screen.Close(toTheEnd);
        Step(5);
        EXPECT_FALSE(AdManager::Instance().IsAdPlaying);
    }

    // The order of these members matters: networks takes addresses from boxes, which must be set
    // first.
    FakePresenter& screen = FakePresenter::Install();
    Sandboxes& boxes = CurrentSandboxes();
    std::array<AdSandbox*, 3> networks = {&boxes.mediation, &boxes.secondAdNetwork, &boxes.thirdAdNetwork};
    int frontier = 10;
    bool adsRemoved = false;
    std::vector<bool> reports;
    std::vector<int> notices;
};

// The parameter is an index into networks, and Start makes those before it fail, so that one has
// to serve the request.
struct EachNetwork : AdsTest, testing::WithParamInterface<int> {};

TEST_P(EachNetwork, RewardsAWatchedVideoOnceEvenWhenToldTwiceAndNeverAnUnwatchedOne) {
    Start(GetParam());
    AdSandbox& network = *networks.at(GetParam());
    network.misbehaviour.answerTwice = true;
    for (const bool toTheEnd : {true, false, true}) {
        Watch(toTheEnd);
        EXPECT_EQ(std::count(reports.begin(), reports.end(), true), toTheEnd ? 1 : 0);
        EXPECT_FALSE(reports.empty());
        // The network at index 1 may add further reports to a watched video, but the count above
        // allows only one of them to be a reward. The others must report exactly once.
        EXPECT_TRUE(GetParam() == 1 || !toTheEnd || reports.size() == 1);
        // Leaves time for the next video to load, which the next pass needs.
        Wait(1.2F);
        EXPECT_TRUE(network.IsReady("sandbox-rewarded"));
    }
}

TEST_P(EachNetwork, AVideoThatFailsToShowIsReportedAndStopsPlaying) {
    const AdManager& ads = Start(GetParam());
    // Set after Start, so the video is already loaded and it is the showing that fails.
    networks.at(GetParam())->misbehaviour.fail = true;
    Request();
    Step(3);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_FALSE(ads.IsAdPlaying);
}

INSTANTIATE_TEST_SUITE_P(Ads, EachNetwork, testing::Range(0, 3));

TEST_F(AdsTest, WithNoVideoThereIsANoticeAndTheMediationKeepsTrying) {
    const AdManager& ads = Start(3);
    EXPECT_FALSE(Request());
    EXPECT_THAT(notices, ElementsAre(199));
    Wait(3);
    EXPECT_THAT(reports, ElementsAre(false));
    // Only this network is mended, so a video ready within 3.2 seconds comes from its own retries.
    boxes.mediation.misbehaviour = {};
    Wait(3.2F);
    EXPECT_TRUE(ads.IsAdReady());
}

TEST_F(AdsTest, ARewardThatNobodyAskedToHearOfIsAFreeCoin) {
    AdManager& ads = Start();
    int coins = 0;
    ads.OnFreeCoinEarned.Subscribe(ads, [&] { ++coins; });
    // With no callback to take the reward, it goes to the event instead.
    ads.Ad_Show({}, {}, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "freecoin");
    screen.Close(true);
    Step(5);
    EXPECT_EQ(coins, 1);
}

TEST_F(AdsTest, TheThirdNetworkReloadsAfterItsScreenIsDestroyed) {
    const AdManager& ads = Start(2);
    Request();
    // The screen is reported destroyed without having been closed, so the request must still be
    // answered, with no reward.
    boxes.thirdAdNetwork.Report("sandbox-rewarded", AdEvent::Destroyed);
    Wait(1.2F);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(ads.IsAdReady());
}

TEST_F(AdsTest, TheThirdNetworkBacksOffAfter26Failures) {
    Start(3);
    // That is 880 seconds. The first load and 26 retries thirty seconds apart make 27; at an
    // unchanged pace there would be 30 by now. The next comes only within the 1720 seconds that
    // follow.
    Wait(26 * 30 + 100);
    EXPECT_EQ(boxes.thirdAdNetwork.LoadCount(), 27);
    Wait(1720);
    EXPECT_EQ(boxes.thirdAdNetwork.LoadCount(), 28);
}

TEST_F(AdsTest, TheBannerIsForPlayersPastTheFirstStagesWhoStillHaveAds) {
    Start();
    // The visible case comes last and leaves both conditions met, so below only DestroyBanner can
    // be what keeps the banner away.
    for (const auto& [stage, removed, visible] : {std::tuple(9, false, false), {10, true, false}, {10, false, true}}) {
        frontier = stage;
        adsRemoved = removed;
        AdManager::ShowBanner(true);
        EXPECT_EQ(screen.bannerVisible, visible);
    }
    AdManager::DestroyBanner();
    AdManager::ShowBanner(true);
    EXPECT_FALSE(screen.bannerVisible);
}

TEST_F(AdsTest, AnInterstitialIsReplacedOnceItHasClosed) {
    Start();
    AdManager::FullAd_Show();
    EXPECT_EQ(screen.sheet.value().kind, SandboxSheet::Kind::InterstitialAd);
    // Showing uses up the loaded ad, and a new one is fetched only after the screen has closed.
    EXPECT_FALSE(boxes.mediation.IsReady("sandbox-interstitial"));
    screen.Close(true);
    Step(6);
    EXPECT_TRUE(boxes.mediation.IsReady("sandbox-interstitial"));
}

} // namespace
} // namespace vessimor
