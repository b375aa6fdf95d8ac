// An ad network's SDK. Ads are addressed by their unit id, and every report comes on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vessimor {

enum class AdFormat { Rewarded, Interstitial };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Rewarded, // Watched to the end.
    Closed,
    Destroyed, // The system took the ad's screen away, perhaps without its having closed.
};

struct AdRevenue {
    double amount = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// The parts of an ad that the game lays out itself. The pictures are sprite names.
struct NativeAd {
    std::string icon;
    std::string adChoicesLogo;
    std::vector<std::string> images;
    std::string headline;
    std::string body;
    std::string callToAction;
};

class AdNetwork {
public:
    struct Options {
        std::string key{};
        bool muted = false;
        bool limitedDataUse = false;
    };

    virtual ~AdNetwork() = default;

    virtual void Start(const Options& options, std::function<void()> started) = 0;
    virtual void SetRevenueListener(std::function<void(const AdRevenue&)> listener) = 0;

    // The listener hears of this load and of the showing that follows, in place of the unit's earlier listener.
    virtual void Load(const std::string& unit, AdFormat format, std::function<void(AdEvent)> listener) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    // Uses the loaded ad up.
    virtual void Show(const std::string& unit) = 0;

    // The banner lies at the bottom of the screen and begins hidden.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(bool visible) = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadNative(const std::string& unit, std::function<void(std::optional<NativeAd>)> loaded) = 0;
    // The game has put the unit's native ad on screen, which is what earns its revenue.
    virtual void ReportNativeShown(const std::string& unit) = 0;
    // The player has tapped it.
    virtual void OpenNative(const std::string& unit) = 0;

    // For developers: the state of every unit.
    virtual void ShowDebugger() = 0;
};

} // namespace vessimor
