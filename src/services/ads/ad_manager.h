// The one door to advertisements. It picks the first adapter that is ready, and brings its report back to the screen
// that asked.
#pragma once

#include "scene/event.h"
#include "scene/node.h"
#include "services/ads/ad_base.h"

namespace vessimor {

class AdManager : public Component {
public:
    using Completion = std::function<void(bool)>;

    // What the facade needs of the shell.
    struct Host {
        std::function<int()> frontier;
        std::function<bool()> adsRemoved;
        // Pushes the notice dialog with that text. `closed` gets true for OK and false for cancel, and may be empty.
        std::function<void(int textId, Completion closed)> showNotice;
    };

    // Adds the facade and its three adapters to the scene.
    static AdManager& AddTo(Node& parent, Host host);

    // Throws when the scene has none.
    static AdManager& Instance() { return **m_Instance; }

    explicit AdManager(Host host) : m_Host(std::move(host)) {}

    // Whether a rewarded video can be shown now.
    bool IsAdReady() const;
    bool isADTypeReady(AdBase::ADType type) const;

    // False, with a notice on screen, when no video is ready. `complete` gets true for a reward, at most once a video;
    // it may get false before or after that, and is kept until the next request. Without it the reward is a free coin.
    bool Ad_Show(Completion complete, Completion noticeAction, FB_EVENT_NAME eventName,
                 FB_EVENT_PARAM_NAME eventParamName, std::string location);

    // The banner shows only to a player past the first stages who has not removed ads.
    static void ShowBanner(bool isOn);
    static void DestroyBanner();
    // Also while its network is still starting.
    static bool IsBannerShown();
    // What a banner takes of the bottom of the canvas, in UI units.
    static constexpr float kBannerHeight = 70;

    // Shows an interstitial if one is ready. Pacing them is the caller's business.
    static void FullAd_Show();

    // The adapters' two reports.
    static void GameReward();
    static void CancelAD();

    // Opens the store page of another of the publisher's games.
    static void OnClickAdBanner();

    bool IsAdPlaying = false;

    Event<> OnVideoLoaded;        // The free-coin button may change its look.
    Event<> OnVideoShown;         // The resume that follows is no occasion for an interstitial.
    Event<> OnRewardEarned;       // Before the reward is handed to anyone.
    Event<> OnFreeCoinEarned;     // The reward of a request without a completion.
    Event<> OnInterstitialClosed; // Of the second network.

private:
    void OnCreate() override;

    static inline PerRun<Ref<AdManager>> m_Instance;

    Host m_Host;
    // In order of preference.
    std::vector<Ref<AdBase>> AdManagers;
    std::vector<Ref<AdBase>> InterAdManagers;
    Completion _AdEndCallback;
};

} // namespace vessimor
