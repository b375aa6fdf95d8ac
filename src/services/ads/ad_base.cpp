/*
 * Holds what the ad adapters have in common. Ad_Show() opens a reward and hands over to the
 * adapter's ShowRewarded(); the network's events return through the handler bound in Load(), and
 * ClaimReward() closes the reward again. What analytics needs is static, shared by the adapters,
 * and read only once the reward has been given.
 */
#include "services/ads/ad_base.h"

#include "platform/current.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "scene/world.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/while_alive.h"

namespace vessimor {
namespace {

// The action is taken by value so that it lives in the coroutine's frame until the routine
// resumes.
Routine Co_AtEndOfFrame(Action action) {
    co_await EndOfFrame();
    action();
}

} // namespace

void AdBase::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, std::string location) {
    LogInfo("[ADBASE] Ad_Show {}, In {}", GetNode().Name(), World::Current().Time());
    AdManager::Instance().IsAdPlaying = true;
    event_name = eventName;
    event_param_name = eventParamName;
    RewardADLocation = std::move(location);
    // Must precede ShowRewarded(), which may report the reward before it returns; ClaimReward()
    // would then find nothing open.
    m_RewardOpen = true;
    ShowRewarded();
}

void AdBase::SendRewardADAnalyticsInfo() {
    if (*event_name != FB_EVENT_NAME::NONE && *event_param_name != FB_EVENT_PARAM_NAME::NONE) {
        FirebaseManager::Instance().logEvent(*event_name, *event_param_name, *RewardADLocation + "_click");
        RewardADLocation->clear();
    }
}

void AdBase::OnCreate() {
    LogInfo("{}", GetNode().Name());
}

std::string AdBase::Setting(std::string_view name) const {
    // With the section "ads.second", the name "key" reads "ads.second.key".
    return CurrentSettings().GetString(fmt::format("{}.{}", m_Section, name));
}

std::string AdBase::Unit(AdFormat format) const {
    return Setting(format == AdFormat::Rewarded ? "rewarded" : "interstitial");
}

void AdBase::Load(AdFormat format) {
    const auto handler = format == AdFormat::Rewarded ? &AdBase::OnRewardedEvent : &AdBase::OnInterstitialEvent;
    m_Network.Load(Unit(format), format,
                   WhileAlive(*this, [this, handler](AdEvent event) { (this->*handler)(event); }));
}

bool AdBase::ClaimReward() {
    return std::exchange(m_RewardOpen, false);
}

void AdBase::AtEndOfFrame(Action action) {
    StartRoutine(Co_AtEndOfFrame(std::move(action)));
}

} // namespace vessimor
