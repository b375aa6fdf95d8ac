// An adapter between the ad facade and one ad network. It turns the network's events into "rewarded" and "no reward".
#pragma once

#include "platform/per_run.h"
#include "platform/sdk/ad_network.h"
#include "scene/component.h"
#include "services/analytics/event_names.h"

namespace vessimor {

class AdBase : public Component {
public:
    enum class ADType { Intertitial, Reward, Banner, Native };

    virtual bool IsAdReady() const { return isADTypeReady(ADType::Reward); }
    virtual bool isADTypeReady(ADType type) const = 0;
    virtual void Init() = 0;
    virtual void Ad_IntertitialShow() = 0;

    // Shows a rewarded video; the arguments are what analytics will say of it.
    void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, std::string location);

    static void SendRewardADAnalyticsInfo();

    static inline PerRun<std::string> RewardADLocation;
    static inline PerRun<FB_EVENT_NAME> event_name;
    static inline PerRun<FB_EVENT_PARAM_NAME> event_param_name;

protected:
    // `section` is the network's table in the settings, such as "ads.mediation".
    AdBase(AdNetwork& network, std::string section) : m_Network(network), m_Section(std::move(section)) {}

    void OnCreate() override;

    AdNetwork& Sdk() const { return m_Network; }
    std::string Setting(std::string_view name) const;
    std::string Unit(AdFormat format) const;

    // What follows comes to OnRewardedEvent() or OnInterstitialEvent().
    void Load(AdFormat format);

    // True once for each video shown, however often the network reports its reward.
    bool ClaimReward();

    // Game state and dialogs must not change inside an SDK's callback.
    void AtEndOfFrame(Action action);

private:
    virtual void ShowRewarded() = 0;
    virtual void OnRewardedEvent(AdEvent event) = 0;
    virtual void OnInterstitialEvent(AdEvent event) = 0;

    AdNetwork& m_Network;
    std::string m_Section;
    bool m_RewardOpen = false;
};

} // namespace vessimor
