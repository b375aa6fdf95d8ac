// Stands in for all the SDKs that only listen. Each report is a line of JSON in the data folder; none leaves the
// machine.
#pragma once

#include "platform/sdk/analytics.h"
#include "platform/sdk/sandbox/sandbox.h"

namespace vessimor {

class Clock;

class AnalyticsSandbox final : public Analytics,
                               public Attribution,
                               public PushMessaging,
                               public CrashReporting,
                               public MarketingPlugin,
                               public Sandbox {
public:
    static constexpr const char* kFile = "analytics.jsonl";

    // On reaching this size the file loses its older half.
    static constexpr std::size_t kMostBytes = 512 << 10;

    AnalyticsSandbox(SandboxHost& host, const Clock& clock) : Sandbox(host), m_Clock(clock) {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const std::string& source, const AdRevenue& revenue) override;
    void SetPushToken(const std::string& token) override;
    void Subscribe(Listener listener) override;
    void Unsubscribe() override;
    std::string StartReporting(const std::string& key) override;
    void Call(const std::string& method, const std::vector<AnalyticsParameter::Value>& arguments) override;

private:
    void Record(const char* sdk, const std::string& event, const std::vector<AnalyticsParameter>& parameters = {});

    const Clock& m_Clock;
    std::optional<Listener> m_PushListener;
    std::optional<std::size_t> m_FileSize;
};

} // namespace vessimor
