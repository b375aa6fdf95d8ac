// The adapter of the mediation network: rewarded videos, interstitials, the banner, and their revenue.
#pragma once

#include "services/ads/ad_base.h"

namespace vessimor {

class AppLovinManager final : public AdBase {
public:
    static AppLovinManager& Instance() { return **m_Instance; }

    AppLovinManager();

    bool isADTypeReady(ADType type) const override;
    void Init() override;
    void Ad_IntertitialShow() override { FullAd_Show({}); }

    // `onComplete` runs when the interstitial has closed.
    void FullAd_Show(Action onComplete);

    void ShowBanner(bool isOn);
    void DestroyBanner();
    bool IsBannerShown() const { return m_Banner == Banner::Shown; }

    // Does nothing before the SDK has started.
    void ShowMediationDebugger();

private:
    enum class Banner { Hidden, Shown, Destroyed };

    void ShowRewarded() override;
    void OnRewardedEvent(AdEvent event) override;
    void OnInterstitialEvent(AdEvent event) override;
    void OnSdkStarted();
    void EndVideo();
    void ReloadSoon(AdFormat format);

    static inline PerRun<Ref<AppLovinManager>> m_Instance;

    bool m_SdkStarted = false;
    Action OnInterstitialComplete;
    CallHandle m_RewardedRetry;
    CallHandle m_InterstitialRetry;

    // Remembered because the game may ask before the SDK has started.
    Banner m_Banner = Banner::Hidden;
};

} // namespace vessimor
