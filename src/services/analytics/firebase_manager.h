// The one door for analytics events. It also times each period of play and hands the push token to attribution.
#pragma once

#include "platform/date_time.h"
#include "platform/sdk/analytics.h"
#include "services/analytics/event_names.h"

#include <fmt/core.h>

namespace vessimor {

class FirebaseManager {
public:
    // What the game's state adds to an event. The defaults serve until the shell sets its own.
    struct Host {
        std::function<bool()> isCheatModeOn = [] { return false; };
        std::function<bool()> isFirstPlay = [] { return false; };
        std::function<DateTime()> networkTime = DeviceUtc;
    };

    // The two moments that attribution wants to hear of.
    enum class Milestone { Stage15Cleared, RetentionD3 };

    static constexpr int kNoStage = -1;

    static FirebaseManager& Instance();

    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, AnalyticsParameter::Value param,
                  int stageindex = kNoStage) const;

    // Such as "stage_00007".
    static std::string GetCategoryStage(int stage);

    // `newuser` during the first play, `user` afterwards.
    FB_EVENT_PARAM_NAME UserKind() const;

    // One event with one text, whole or fractional parameter.
    static void logEventWithParameters(std::string name, std::string parameterName, AnalyticsParameter::Value value);

    static void logEventVREL(VREL_EVENT_NAME name, const std::vector<AnalyticsParameter>& parameters);

    template <class T>
    static void logEventVREL(VREL_EVENT_NAME name, std::string parameterName, const T& value) {
        logEventVREL(name, {{std::move(parameterName), fmt::format("{}", value)}});
    }

    static void TrackMilestone(Milestone milestone);

    static void initCloudMessaging();
    static void destroyEventHandler();

    // A period of play runs from the title's play button, or a resume, to the next pause.
    void startSessionTime();
    void endSessionTime();

    Host host;

private:
    static DateTime DeviceUtc();

    std::optional<DateTime> start_session_time;
};

} // namespace vessimor
