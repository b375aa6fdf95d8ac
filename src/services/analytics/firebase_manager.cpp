/*
 * Turns game events into calls on the analytics, attribution and push SDKs. logEvent composes the
 * event and parameter names from enum names, the stage and the cheat mode, then passes them to
 * logEventWithParameters. What depends on the game's state comes through `host`, whose functions
 * must stay callable. Session timing is the one state kept here, from startSessionTime to
 * endSessionTime.
 */
#include "services/analytics/firebase_manager.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "services/native_brige.h"

#include <utility>

namespace vessimor {
namespace {

PerRun<FirebaseManager> g_instance;

// These counts carry the stage in the parameter's name, because a number has no room for it in its
// value.
bool IsCountedPerStage(FB_EVENT_PARAM_NAME parameter) {
    using Name = FB_EVENT_PARAM_NAME;
    return parameter == Name::move || parameter == Name::score || parameter == Name::star || parameter == Name::useitem;
}

} // namespace

FirebaseManager& FirebaseManager::Instance() {
    return *g_instance;
}

// The stage goes where the value allows. For stage 7, a `behavior` text is sent under the name
// "stage_00007", another text gets "stage_00007" appended to its value, and a whole-number `score`
// is named "stage_00007_score". Fractional values carry no stage.
void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                               AnalyticsParameter::Value param, int stageindex) const {
    const std::string category = stageindex < 0 ? "" : GetCategoryStage(stageindex);
    std::string parameterName(EnumName(eventParamName));
    if (std::string* text = std::get_if<std::string>(&param)) {
        if (eventParamName == FB_EVENT_PARAM_NAME::behavior) {
            parameterName = category;
        } else {
            *text += category;
        }
    } else if (std::holds_alternative<int>(param) && IsCountedPerStage(eventParamName)) {
        parameterName = category + "_" + parameterName;
    }
    // Cheat mode keeps test play apart, for example as STAGE_test. The VREL events and direct
    // calls to logEventWithParameters get no such suffix.
    logEventWithParameters(fmt::format("{}{}", EnumName(eventName), host.isCheatModeOn() ? "_test" : ""),
                           std::move(parameterName), std::move(param));
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    return fmt::format("stage_{:05}", stage);
}

FB_EVENT_PARAM_NAME FirebaseManager::UserKind() const {
    return host.isFirstPlay() ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user;
}

void FirebaseManager::logEventWithParameters(std::string name, std::string parameterName,
                                             AnalyticsParameter::Value value) {
    CurrentSdks().analytics.LogEvent(name, {{std::move(parameterName), std::move(value)}});
}

void FirebaseManager::logEventVREL(VREL_EVENT_NAME name, const std::vector<AnalyticsParameter>& parameters) {
    CurrentSdks().analytics.LogEvent(std::string(EnumName(name)), parameters);
}

void FirebaseManager::TrackMilestone(Milestone milestone) {
    // Whatever is not Stage15Cleared takes the retention token, so a new milestone needs its own
    // case here.
    const char* setting =
        milestone == Milestone::Stage15Cleared ? "analytics.stage_15_token" : "analytics.retention_d3_token";
    CurrentSdks().attribution.TrackEvent(CurrentSettings().GetString(setting));
}

void FirebaseManager::initCloudMessaging() {
    // The push token is passed to attribution whenever the push service delivers one.
    const auto tokenReceived = [](const std::string& token) {
        CurrentSdks().attribution.SetPushToken(token);
        LogInfo("Received Registration Token");
    };
    const auto messageReceived = [](const std::string& sender) { LogInfo("Received a new message from: {}", sender); };
    CurrentSdks().push.Subscribe({tokenReceived, messageReceived});
}

void FirebaseManager::destroyEventHandler() {
    CurrentSdks().push.Unsubscribe();
}

void FirebaseManager::startSessionTime() {
    // Offline no start is recorded, so the matching end logs nothing.
    if (Native_Brige::isOnline()) {
        start_session_time = host.networkTime();
    }
}

void FirebaseManager::endSessionTime() {
    // The start is taken out before the online check, so a period that ends offline is dropped and
    // a second end in a row logs nothing.
    const std::optional<DateTime> start = std::exchange(start_session_time, std::nullopt);
    if (start && Native_Brige::isOnline()) {
        logEvent(FB_EVENT_NAME::PLAY_TIME, UserKind(), host.networkTime().SecondsSince(*start));
    }
}

// Stands in for the network time until `host` is given another source.
DateTime FirebaseManager::DeviceUtc() {
    return CurrentClock().UtcNow();
}

} // namespace vessimor
