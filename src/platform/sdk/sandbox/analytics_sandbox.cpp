/*
 * Writes each report as one line of JSON with its time, SDK and event. The methods of all five
 * interfaces end in Record, which trims the file when a line would take it past kMostBytes and
 * then appends. The push listener is the one path back to the game, and it gets a fixed token.
 */
#include "platform/sdk/sandbox/analytics_sandbox.h"

#include "platform/clock.h"

#include <nlohmann/json.hpp>

namespace vessimor {

void AnalyticsSandbox::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Record("analytics", name, parameters);
}

void AnalyticsSandbox::TrackEvent(const std::string& token) {
    Record("attribution", token);
}

void AnalyticsSandbox::TrackAdRevenue(const std::string& source, const AdRevenue& revenue) {
    Record("attribution", "ad_revenue",
           {{"source", source},
            {"amount", revenue.amount},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"unit", revenue.unit},
            {"placement", revenue.placement}});
}

void AnalyticsSandbox::SetPushToken(const std::string& /*token*/) {
    // Whoever has the token can send messages to the device, so it is not written down.
    Record("attribution", "push_token_set");
}

void AnalyticsSandbox::Subscribe(Listener listener) {
    m_PushListener = std::move(listener);
    Record("push", "subscribed");
    if (misbehaviour.fail) {
        return;
    }
    Answer([this] {
        // Unsubscribe() may have come between the request and this answer.
        if (m_PushListener) {
            m_PushListener->tokenReceived("sandbox-token");
        }
    });
}

void AnalyticsSandbox::Unsubscribe() {
    m_PushListener.reset();
    Record("push", "unsubscribed");
}

std::string AnalyticsSandbox::StartReporting(const std::string& /*key*/) {
    Record("crash_reporting", "started");
    return "sandbox";
}

void AnalyticsSandbox::Call(const std::string& method, const std::vector<AnalyticsParameter::Value>& arguments) {
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(arguments.size());
    for (const AnalyticsParameter::Value& argument : arguments) {
        // The position serves as the name: the arguments "a" and 5 become "0": "a" and "1": 5.
        parameters.push_back({std::to_string(parameters.size()), argument});
    }
    Record("marketing", method, parameters);
}

void AnalyticsSandbox::Record(const char* sdk, const std::string& event,
                              const std::vector<AnalyticsParameter>& parameters) {
    using Json = nlohmann::ordered_json;
    Json entry = {{"time", m_Clock.UtcNow().ToString()}, {"sdk", sdk}, {"event", event}};
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value keeps its own JSON type. Of two parameters with the same name the later one
        // wins, and an event without parameters gets no "parameters" key.
        std::visit([&](const auto& value) { entry["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Invalid UTF-8 is replaced, where dump would otherwise throw. The indent of -1 keeps the
    // entry on one line.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    // The file is read for the first report and when the cap is reached; in between, the
    // remembered size is enough.
    if (!m_FileSize || *m_FileSize + line.size() > kMostBytes) {
        std::string text = Host().Read(kFile).value_or("");
        if (text.size() + line.size() > kMostBytes) {
            // With 524200 bytes held and a line of 100, the cap of 524288 is passed. The search
            // starts at 524200 - 262144 = 262056 and the cut falls after the next line break, so
            // no entry is left in halves.
            const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), kMostBytes / 2));
            // Without a line break there, npos as the count erases the whole text.
            text.erase(0, cut == std::string::npos ? cut : cut + 1);
            Host().Write(kFile, text);
        }
        m_FileSize = text.size();
    }
    if (Host().Append(kFile, line)) {
        *m_FileSize += line.size();
    }
}

} // namespace vessimor
