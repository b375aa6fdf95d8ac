/*
 * Runs a self-renewing cycle of rewarded videos: the SDK start loads the first, and the end of a
 * video or a failure goes through Reload, which schedules the next load. The loaded flag admits
 * one showing per load, and the completed and closed flags decide whether that showing pays a
 * reward or is cancelled. Interstitials stay outside the cycle and are loaded only through
 * LoadInterstitial.
 */
#include "services/ads/face_book_ads_manager.h"

#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_manager.h"
#include "services/native_brige.h"
#include "services/while_alive.h"

namespace vessimor {
namespace {

constexpr int kMaxLoadCount = 25;
constexpr float kQuickRetrySeconds = 30;
constexpr float kSlowRetrySeconds = 1800;
constexpr float kNextVideoSeconds = 1;

} // namespace

FaceBookAds_Manager::FaceBookAds_Manager() : AdBase(CurrentSdks().thirdAdNetwork, "ads.third") {}

void FaceBookAds_Manager::OnCreate() {
    m_Instance = Ref(*this);
}

void FaceBookAds_Manager::Init() {
    if (!_LDU) {
        LogInfo("[AD_FB]Set LDU");
    }
    const auto started = [this] {
        LogInfo("[AD_FB] AD initialized!");
        Load(AdFormat::Rewarded);
    };
    Sdk().Start({.limitedDataUse = !_LDU}, WhileAlive(*this, started));
}

// In the editor nothing is ready. Elsewhere only the rewarded and interstitial types depend on a
// loaded flag.
bool FaceBookAds_Manager::isADTypeReady(ADType type) const {
    return !*Native_Brige::isEditor && (type != ADType::Reward || RewardisLoaded) &&
           (type != ADType::Intertitial || InterisLoaded);
}

void FaceBookAds_Manager::Ad_IntertitialShow() {
    // Taking the flag as it is read lets one load serve one showing at most.
    if (std::exchange(InterisLoaded, false)) {
        Sdk().Show(Unit(AdFormat::Interstitial));
    }
}

void FaceBookAds_Manager::ShowRewarded() {
    if (RewardisLoaded) {
        _isAdComplete = _isAdClosed = RewardisLoaded = false;
        Sdk().Show(Unit(AdFormat::Rewarded));
    }
}

void FaceBookAds_Manager::OnRewardedEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Loaded:
        RewardisLoaded = true;
        _LoadFailCount = 0;
        break;
    case AdEvent::LoadFailed: RetryAfterFailure(); break;
    case AdEvent::Rewarded: _isAdComplete = true; break;
    case AdEvent::DisplayFailed:
        AdManager::CancelAD();
        RetryAfterFailure();
        break;
    case AdEvent::Destroyed:
        // A view destroyed without a close event must still end the video, or the next load would
        // never be scheduled.
        if (!_isAdClosed) {
            LogWarning("[AD_FB]Not Closed! but destroyed!");
        }
        [[fallthrough]];
    case AdEvent::Closed: EndVideo(); break;
    case AdEvent::Displayed: break;
    }
}

void FaceBookAds_Manager::OnInterstitialEvent(AdEvent event) {
    InterisLoaded = InterisLoaded || event == AdEvent::Loaded;
}

void FaceBookAds_Manager::EndVideo() {
    // Closed and Destroyed can both arrive for one showing, and only the first may settle it.
    if (std::exchange(_isAdClosed, true)) {
        return;
    }
    if (std::exchange(_isAdComplete, false)) {
        AtEndOfFrame(AdManager::GameReward);
    } else {
        AdManager::CancelAD();
    }
    Reload(kNextVideoSeconds);
}

void FaceBookAds_Manager::RetryAfterFailure() {
    _isAdComplete = false;
    // The count starts at 0, so failures 1 to 26 in a row wait 30 seconds; then it stays at 26 and
    // later ones wait 1800. A successful load resets it.
    const bool isQuick = _LoadFailCount <= kMaxLoadCount;
    _LoadFailCount += isQuick ? 1 : 0;
    Reload(isQuick ? kQuickRetrySeconds : kSlowRetrySeconds);
}

void FaceBookAds_Manager::Reload(float seconds) {
    LogInfo("[AD_FB]ReLoad");
    AdManager::Instance().IsAdPlaying = false;
    // Only one load may be pending, so a newer delay replaces the older one.
    m_Reload.Cancel();
    m_Reload = CallAfter(seconds, [this] { Load(AdFormat::Rewarded); });
}

} // namespace vessimor
