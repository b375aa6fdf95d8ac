// An ad network whose only ad is a "Test ad" sheet with a short countdown. It earns nothing, and reports as much.
#pragma once

#include "platform/sdk/ad_network.h"
#include "platform/sdk/sandbox/sandbox.h"

namespace vessimor {

class AdSandbox final : public AdNetwork, public Sandbox {
public:
    explicit AdSandbox(SandboxHost& host) : Sandbox(host) {}

    void Start(const Options& options, std::function<void()> started) override;
    void SetRevenueListener(std::function<void(const AdRevenue&)> listener) override;
    void Load(const std::string& unit, AdFormat format, std::function<void(AdEvent)> listener) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit) override;
    void CreateBanner(const std::string& unit) override;
    void ShowBanner(bool visible) override;
    void DestroyBanner() override;
    void LoadNative(const std::string& unit, std::function<void(std::optional<NativeAd>)> loaded) override;
    void ReportNativeShown(const std::string& unit) override { ReportRevenue(unit); }
    void OpenNative(const std::string& unit) override;
    void ShowDebugger() override;

    // Sends an event to the unit's listener. Tests use it for those that a desktop never has.
    void Report(const std::string& unit, AdEvent event);

    int LoadCount() const { return m_LoadCount; }

private:
    struct Slot {
        AdFormat format;
        std::function<void(AdEvent)> listener;
        bool loaded = false;
    };

    void ReportRevenue(const std::string& unit);

    std::map<std::string, Slot> m_Slots;
    std::function<void(const AdRevenue&)> m_RevenueListener;
    std::optional<std::string> m_BannerUnit;
    bool m_BannerVisible = false;
    int m_LoadCount = 0;
};

} // namespace vessimor
