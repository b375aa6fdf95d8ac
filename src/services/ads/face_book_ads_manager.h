// The adapter of the third ad network: rewarded videos, tried for ever more rarely while none will load.
#pragma once

#include "services/ads/ad_base.h"

namespace vessimor {

class FaceBookAds_Manager final : public AdBase {
public:
    static FaceBookAds_Manager& Instance() { return **m_Instance; }

    FaceBookAds_Manager();

    bool IsAdReady() const override { return RewardisLoaded; }
    bool isADTypeReady(ADType type) const override;
    void Init() override;
    void Ad_IntertitialShow() override;

    void LoadInterstitial() { Load(AdFormat::Interstitial); }

    // Left false, the network is told to limit its use of the player's data.
    bool _LDU = false;

private:
    void OnCreate() override;
    void ShowRewarded() override;
    void OnRewardedEvent(AdEvent event) override;
    void OnInterstitialEvent(AdEvent event) override;
    void EndVideo();
    void RetryAfterFailure();
    void Reload(float seconds);

    static inline PerRun<Ref<FaceBookAds_Manager>> m_Instance;

    bool RewardisLoaded = false;
    bool InterisLoaded = false;
    bool _isAdComplete = false;
    bool _isAdClosed = true;
    int _LoadFailCount = 0;
    CallHandle m_Reload;
};

} // namespace vessimor
