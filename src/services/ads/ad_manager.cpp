/*
 * Chooses an adapter for each request and routes the outcome back to the screen that made it.
 * Ad_Show() stores the caller's completion and starts the first adapter with a video ready; that
 * adapter later calls GameReward() or CancelAD(), which read the stored completion. Banners bypass
 * the choice and go straight to one adapter. The static calls work through the instance set in
 * OnCreate(), so AddTo() must have run before them.
 */
#include "services/ads/ad_manager.h"

#include "platform/current.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "services/ads/ad_mob_manager.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/face_book_ads_manager.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kNoVideoText = 199;
constexpr int kFirstBannerFrontier = 10;
constexpr int kOtherGames = 3;

// The order of the list decides: a later adapter is used only when those before it have nothing of
// this type. Gives null when none is ready.
AdBase* FirstReady(const std::vector<Ref<AdBase>>& adapters, AdBase::ADType type) {
    for (const Ref<AdBase>& adapter : adapters) {
        if (adapter->isADTypeReady(type)) {
            return adapter.Get();
        }
    }
    return nullptr;
}

} // namespace

AdManager& AdManager::AddTo(Node& parent, Host host) {
    // Kept inactive until both lists are filled, because OnCreate() walks AdManagers to initialise
    // the adapters.
    Node& node = parent.AddInactiveChild("AdManager");
    AdManager& manager = node.Add<AdManager>(std::move(host));
    AdBase& mediation = node.AddChild("AppLovinManager").Add<AppLovinManager>();
    AdBase& second = node.AddChild("AdMob_Manager").Add<AdMob_Manager>();
    AdBase& third = node.AddChild("FaceBookAds_Manager").Add<FaceBookAds_Manager>();
    manager.AdManagers = {mediation, second, third};
    // The third adapter is left out, so it is never asked for an interstitial.
    manager.InterAdManagers = {mediation, second};
    node.SetActive(true);
    return manager;
}

void AdManager::OnCreate() {
    // Comes before the Init() calls, since the adapters' event handlers reach the facade through
    // Instance().
    m_Instance = Ref(*this);
    for (const Ref<AdBase>& adapter : AdManagers) {
        adapter->Init();
    }
}

bool AdManager::IsAdReady() const {
    return std::any_of(AdManagers.begin(), AdManagers.end(),
                       [](const Ref<AdBase>& adapter) { return adapter->IsAdReady(); });
}

bool AdManager::isADTypeReady(AdBase::ADType type) const {
    return FirstReady(AdManagers, type) != nullptr;
}

bool AdManager::Ad_Show(Completion complete, Completion noticeAction, FB_EVENT_NAME eventName,
                        FB_EVENT_PARAM_NAME eventParamName, std::string location) {
    // Replaces the previous request's completion even when no video turns out to be ready.
    _AdEndCallback = std::move(complete);
    AdBase* adapter = FirstReady(AdManagers, AdBase::ADType::Reward);
    if (adapter) {
        adapter->Ad_Show(eventName, eventParamName, std::move(location));
    } else {
        m_Host.showNotice(kNoVideoText, std::move(noticeAction));
    }
    return adapter != nullptr;
}

void AdManager::ShowBanner(bool isOn) {
    const Host& host = Instance().m_Host;
    // Hiding always passes; only showing has conditions. At frontier 9 a request to show is
    // ignored, at 10 it passes unless ads were removed. An ignored request leaves the banner as it
    // was.
    if (!isOn || (host.frontier() >= kFirstBannerFrontier && !host.adsRemoved())) {
        AppLovinManager::Instance().ShowBanner(isOn);
    }
}

void AdManager::DestroyBanner() {
    AppLovinManager::Instance().DestroyBanner();
}

bool AdManager::IsBannerShown() {
    return AppLovinManager::Instance().IsBannerShown();
}

void AdManager::FullAd_Show() {
    if (AdBase* adapter = FirstReady(Instance().InterAdManagers, AdBase::ADType::Intertitial)) {
        adapter->Ad_IntertitialShow();
    }
}

void AdManager::GameReward() {
    Instance().OnRewardEarned.Raise();
    // A copy, because the completion may ask for another video.
    if (const Completion complete = Instance()._AdEndCallback) {
        LogInfo("AD Callback Start");
        complete(true);
    } else {
        LogInfo("AD Callback is null");
        Instance().OnFreeCoinEarned.Raise();
    }
}

void AdManager::CancelAD() {
    // Copied for the same reason as in GameReward(). A request without a completion hears nothing
    // of a cancelled video.
    if (const Completion complete = Instance()._AdEndCallback) {
        complete(false);
    }
}

void AdManager::OnClickAdBanner() {
    // The upper bound is exclusive, so the result is 1, 2 or 3 and the setting runs from
    // "links.other_game_1" to "links.other_game_3".
    const int game = DecorRandom().Range(1, kOtherGames + 1);
    CurrentSdks().launcher.OpenUrl(CurrentSettings().GetString(fmt::format("links.other_game_{}", game)));
}

} // namespace vessimor
