/*
 * Runs the second network's rewarded videos and interstitials. Init() requests one of each, and
 * closing an ad requests its successor. A reward takes a detour through Co_Reward(), which holds
 * it back until the frame has ended and the game is no longer paused, while a closed video is
 * reported to the facade at once.
 */
#include "services/ads/ad_mob_manager.h"

#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_manager.h"

namespace vessimor {

AdMob_Manager::AdMob_Manager() : AdBase(CurrentSdks().secondAdNetwork, "ads.second") {}

void AdMob_Manager::OnCreate() {
    m_Instance = Ref(*this);
}

void AdMob_Manager::Init() {
    Sdk().Start({.key = Setting("key"), .muted = true}, [] { LogInfo("The second ad network has started"); });
    Load(AdFormat::Rewarded);
    Load(AdFormat::Interstitial);
}

bool AdMob_Manager::isADTypeReady(ADType type) const {
    // Banner and native types fall through to false, so the facade passes over this adapter for
    // them.
    return (type == ADType::Reward && Sdk().IsReady(Unit(AdFormat::Rewarded))) ||
           (type == ADType::Intertitial && Sdk().IsReady(Unit(AdFormat::Interstitial)));
}

void AdMob_Manager::AdMob_FullAd_Show(Action onComplete) {
    // Drops a completion left from an earlier request, so it cannot run for this one. If nothing
    // is loaded, the new completion is dropped too and never runs.
    OnInterstitialComplete = {};
    if (!isADTypeReady(ADType::Intertitial)) {
        LogInfo("The interstitial wasn't loaded yet.");
        return;
    }
    OnInterstitialComplete = std::move(onComplete);
    Sdk().Show(Unit(AdFormat::Interstitial));
}

void AdMob_Manager::ShowRewarded() {
    if (IsAdReady()) {
        AdManager::Instance().OnVideoShown.Raise();
        Sdk().Show(Unit(AdFormat::Rewarded));
    }
}

void AdMob_Manager::OnRewardedEvent(AdEvent event) {
    AdManager& facade = AdManager::Instance();
    switch (event) {
    case AdEvent::Loaded: facade.OnVideoLoaded.Raise(); break;
    case AdEvent::Rewarded:
        facade.IsAdPlaying = false;
        // A reward reported twice for one video starts only one routine.
        if (ClaimReward()) {
            StartRoutine(Co_Reward());
        }
        break;
    case AdEvent::Closed:
    case AdEvent::DisplayFailed:
        // Also after a reward, so the screen that asked may hear false and then true.
        facade.IsAdPlaying = false;
        Load(AdFormat::Rewarded);
        AdManager::CancelAD();
        break;
    case AdEvent::LoadFailed:
        facade.IsAdPlaying = false;
        LogInfo("The second ad network has no rewarded video");
        break;
    default: break;
    }
}

void AdMob_Manager::OnInterstitialEvent(AdEvent event) {
    if (event == AdEvent::Closed) {
        AdManager::Instance().OnInterstitialClosed.Raise();
        // Emptied before the call, so a completion that asks for another interstitial can store
        // its own without losing it afterwards.
        if (const Action complete = std::exchange(OnInterstitialComplete, {})) {
            complete();
        }
        Load(AdFormat::Interstitial);
    }
}

Routine AdMob_Manager::Co_Reward() {
    co_await EndOfFrame();
    // OnApplicationPause() keeps this flag, so a reward reported during a pause is handed out only
    // after the resume.
    co_await Until([this] { return !isPaused; });
    AdManager::GameReward();
    SendRewardADAnalyticsInfo();
}

} // namespace vessimor
