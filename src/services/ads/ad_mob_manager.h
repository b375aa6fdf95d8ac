// The adapter of the second ad network: rewarded videos, interstitials and the native ads of the dialogs. Only a
// native ad that fails to load is asked for again.
#pragma once

#include "services/ads/ad_base.h"

#include <array>

namespace vessimor {

class UIButton;
class UILabel;
class UISprite;

class AdMob_Manager final : public AdBase {
public:
    enum class NativePanelType { GameResult, GameQuit, GameContinue };

    struct NativeWidgets {
        Ref<UISprite> icon, logo, main;
        Ref<UILabel> headline, body;
        Ref<UIButton> logoButton, button;
    };

    static AdMob_Manager& Instance() { return **m_Instance; }

    AdMob_Manager();

    bool isADTypeReady(ADType type) const override;
    void Init() override;
    void Ad_IntertitialShow() override { AdMob_FullAd_Show({}); }

    // `onComplete` runs when the interstitial has closed.
    void AdMob_FullAd_Show(Action onComplete);

    // Requests the native ads, once in a run.
    void Init_Banner();
    // False when that panel's ad has not come. `isAutoSize` narrows the main widget to an upright picture.
    static bool SetNativeData(const NativeWidgets& widgets, NativePanelType type, bool isAutoSize);

private:
    void RequestNative(std::size_t slot, float delay);
    void OnCreate() override;
    void OnApplicationPause(bool paused) override { isPaused = paused; }
    void ShowRewarded() override;
    void OnRewardedEvent(AdEvent event) override;
    void OnInterstitialEvent(AdEvent event) override;
    Routine Co_Reward();

    static inline PerRun<Ref<AdMob_Manager>> m_Instance;

    Action OnInterstitialComplete;
    std::array<std::optional<NativeAd>, 3> m_NativeAds;
    std::array<CallHandle, 3> m_NativeRequests;
    bool m_NativeRequested = false;
    bool isPaused = false;
};

} // namespace vessimor
