// The SDKs to which the game only reports: analytics, attribution, push messages, crash reports and marketing.
#pragma once

#include "platform/sdk/ad_network.h"

#include <variant>

namespace vessimor {

// One named value of a report. Value holds exactly one of its three types, so code that reads it
// has to handle them all, for instance with std::visit.
struct AnalyticsParameter {
    using Value = std::variant<int, double, std::string>;

    std::string name;
    Value value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const std::string& source, const AdRevenue& revenue) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

class PushMessaging {
public:
    struct Listener {
        std::function<void(const std::string& token)> tokenReceived;
        std::function<void(const std::string& sender)> messageReceived;
    };

    virtual ~PushMessaging() = default;
    // The listener is taken by value, so an implementation can keep its functions after the call.
    // Whatever they capture should therefore live until Unsubscribe().
    virtual void Subscribe(Listener listener) = 0;
    virtual void Unsubscribe() = 0;
};

class CrashReporting {
public:
    virtual ~CrashReporting() = default;
    // Gives the SDK's version.
    virtual std::string StartReporting(const std::string& key) = 0;
};

class MarketingPlugin {
public:
    virtual ~MarketingPlugin() = default;
    // The arguments have no names, unlike the parameters of LogEvent, so their order is what tells
    // them apart.
    virtual void Call(const std::string& method, const std::vector<AnalyticsParameter::Value>& arguments) = 0;
};

} // namespace vessimor
