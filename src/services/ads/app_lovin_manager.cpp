/*
 * Runs the mediation network's rewarded videos, interstitials and banner. Nothing is loaded until
 * the SDK reports that it has started; a banner choice made earlier is remembered in m_Banner and
 * applied then. Each video is settled once through ClaimReward(), as a reward or as a
 * cancellation, whichever event comes first. Reports to the facade are put off to the end of the
 * frame, outside the SDK's callback, and a failed load is tried again after a pause.
 */
#include "services/ads/app_lovin_manager.h"

#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_manager.h"
#include "services/native_brige.h"
#include "services/while_alive.h"

namespace vessimor {
namespace {

constexpr float kRetrySeconds = 3;

void ReportRevenue(const AdRevenue& revenue) {
    CurrentSdks().attribution.TrackAdRevenue("applovin_max_sdk", revenue);
    LogInfo("Revenue: {}, NetworkName: {}, AdUnitIdentifier: {}, Placement: {}", revenue.amount, revenue.network,
            revenue.unit, revenue.placement);
}

} // namespace

AppLovinManager::AppLovinManager() : AdBase(CurrentSdks().mediation, "ads.mediation") {}

bool AppLovinManager::isADTypeReady(ADType type) const {
    // Answers true without asking the SDK, so for these types readiness says nothing about a
    // loaded ad.
    if (type == ADType::Banner || type == ADType::Native) {
        return true;
    }
    return Sdk().IsReady(Unit(type == ADType::Reward ? AdFormat::Rewarded : AdFormat::Interstitial));
}

void AppLovinManager::Init() {
    m_Instance = Ref(*this);
    Sdk().Start({.key = Setting("key")}, WhileAlive(*this, [this] { OnSdkStarted(); }));
}

void AppLovinManager::OnSdkStarted() {
    LogInfo("[MAX]Initialzed: ");
    m_SdkStarted = true;
    Sdk().SetRevenueListener(ReportRevenue);
    // Catches up with calls made before the SDK had started. A banner destroyed by then is not
    // created at all.
    if (m_Banner != Banner::Destroyed) {
        Sdk().CreateBanner(Setting("banner"));
        Sdk().ShowBanner(m_Banner == Banner::Shown);
    }
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
}

void AppLovinManager::FullAd_Show(Action onComplete) {
    // When nothing is loaded the given completion is dropped without running, so callers must not
    // depend on it to continue.
    if (!isADTypeReady(ADType::Intertitial)) {
        LogInfo("[MAX]The interstitial wasn't loaded yet.");
        return;
    }
    OnInterstitialComplete = std::move(onComplete);
    Sdk().Show(Unit(AdFormat::Interstitial));
}

void AppLovinManager::ShowBanner(bool isOn) {
    // Once the banner is destroyed, later requests to show or hide it do nothing.
    if (m_Banner != Banner::Destroyed) {
        m_Banner = isOn ? Banner::Shown : Banner::Hidden;
        Sdk().ShowBanner(isOn);
    }
}

void AppLovinManager::DestroyBanner() {
    m_Banner = Banner::Destroyed;
    Sdk().DestroyBanner();
}

void AppLovinManager::ShowMediationDebugger() {
    if (m_SdkStarted) {
        Sdk().ShowDebugger();
    }
}

void AppLovinManager::ShowRewarded() {
    // In the editor no video is played: the reward is reported within this call, and OnVideoShown
    // is not raised.
    if (*Native_Brige::isEditor) {
        OnRewardedEvent(AdEvent::Rewarded);
    } else if (IsAdReady()) {
        Sdk().Show(Unit(AdFormat::Rewarded));
        AdManager::Instance().OnVideoShown.Raise();
    }
}

void AppLovinManager::OnRewardedEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Rewarded:
        // Claiming here also tells EndVideo() that the video was paid. A reward followed by a
        // close therefore gives GameReward() once and no CancelAD().
        if (ClaimReward()) {
            AdManager::Instance().IsAdPlaying = false;
            AtEndOfFrame(AdManager::GameReward);
        }
        break;
    case AdEvent::Closed:
    case AdEvent::DisplayFailed: EndVideo(); break;
    case AdEvent::LoadFailed:
        // Load failures also come from background loading, so a completion kept from an earlier
        // request can hear false here.
        AtEndOfFrame(AdManager::CancelAD);
        ReloadSoon(AdFormat::Rewarded);
        break;
    default: break;
    }
}

void AppLovinManager::EndVideo() {
    // The reward is still open only if the video ended without it.
    if (ClaimReward()) {
        AdManager::Instance().IsAdPlaying = false;
        AtEndOfFrame(AdManager::CancelAD);
    }
    // A shown video is used up, so the next one is requested whether or not this one was rewarded.
    Load(AdFormat::Rewarded);
}

void AppLovinManager::OnInterstitialEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Closed:
        AtEndOfFrame([this] {
            // Taken out before it runs, so a new completion stored during the call is kept.
            // Loading comes afterwards.
            if (const Action complete = std::exchange(OnInterstitialComplete, {})) {
                complete();
            }
            Load(AdFormat::Interstitial);
        });
        break;
    case AdEvent::DisplayFailed: Load(AdFormat::Interstitial); break;
    case AdEvent::LoadFailed: ReloadSoon(AdFormat::Interstitial); break;
    default: break;
    }
}

void AppLovinManager::ReloadSoon(AdFormat format) {
    // One retry at a time: failures reported twice would otherwise double them with every round.
    CallHandle& retry = format == AdFormat::Rewarded ? m_RewardedRetry : m_InterstitialRetry;
    retry.Cancel();
    // If this load fails as well, its LoadFailed event leads back here, so tries go on every 3
    // seconds with no limit on their number.
    retry = CallAfter(kRetrySeconds, [this, format] { Load(format); });
}

} // namespace vessimor
