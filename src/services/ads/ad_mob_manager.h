// The adapter of the second ad network: rewarded videos and interstitials. A load that fails is not tried again.
#pragma once

#include "services/ads/ad_base.h"

namespace vessimor {

class AdMob_Manager final : public AdBase {
public:
    static AdMob_Manager& Instance() { return **m_Instance; }

    AdMob_Manager();

    bool isADTypeReady(ADType type) const override;
    void Init() override;
    void Ad_IntertitialShow() override { AdMob_FullAd_Show({}); }

    // `onComplete` runs when the interstitial has closed.
    void AdMob_FullAd_Show(Action onComplete);

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override { isPaused = paused; }
    void ShowRewarded() override;
    void OnRewardedEvent(AdEvent event) override;
    void OnInterstitialEvent(AdEvent event) override;
    Routine Co_Reward();

    static inline PerRun<Ref<AdMob_Manager>> m_Instance;

    Action OnInterstitialComplete;
    bool isPaused = false;
};

} // namespace vessimor
