/*
 * Checks what the analytics manager writes for an event and what the native bridge answers on a
 * desktop. Events end up in a sandbox file, which TakeSent reads, empties and strips down to a
 * short form for comparing. The bridge is checked against the sandbox device and, for languages,
 * against devices made with a given locale.
 */
#include "platform/sdk/sandbox/sandboxes.h"
#include "platform/strings.h"
#include "services/analytics/firebase_manager.h"
#include "services/native_brige.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using Name = FB_EVENT_NAME;
using Parameter = FB_EVENT_PARAM_NAME;
using testing::HasSubstr;

// What has been sent since the last call.
std::string TakeSent() {
    SandboxHost& host = CurrentSandboxes().host;
    const std::string text = host.Read(AnalyticsSandbox::kFile).value_or("");
    // Emptied so that the next call sees only newer events; a missing file reads as empty text.
    host.Write(AnalyticsSandbox::kFile, "");
    // The quotes go first, because the second pattern is written without them. An event then reads
    // like: event:STAGE {user:3}
    return ReplaceAll(ReplaceAll(text, "\"", ""), ",parameters:", " ");
}

using AnalyticsTest = WorldTest;

TEST_F(AnalyticsTest, TheStageGoesIntoTheNameOrTheValueByKind) {
    // The stage is padded to five digits, so 7 becomes 00007. A score carries it in the
    // parameter's name, behavior has it in place of the name, and useitem appends it to the value.
    // For user and move it is left out even though one is given.
    const std::tuple<Parameter, AnalyticsParameter::Value, int, const char*> cases[] = {
        {Parameter::score, 5000, 7, "{stage_00007_score:5000}"},
        {Parameter::user, 3, 7, "{user:3}"},
        {Parameter::behavior, "clear", 12345, "{stage_12345:clear}"},
        {Parameter::useitem, "item1", 292, "{useitem:item1stage_00292}"},
        {Parameter::location, "100CoinAD", -1, "{location:100CoinAD}"},
        {Parameter::move, 1.5, 7, "{move:1.5}"},
    };
    FirebaseManager& analytics = FirebaseManager::Instance();
    for (const auto& [parameter, value, stage, sent] : cases) {
        analytics.logEvent(Name::STAGE, parameter, value, stage);
        EXPECT_THAT(TakeSent(), HasSubstr(std::string("event:STAGE ") + sent));
    }
    // Cheat mode marks the event's name, which keeps test play apart from real play.
    analytics.host.isCheatModeOn = [] { return true; };
    analytics.logEvent(Name::AD, Parameter::location, "x");
    EXPECT_THAT(TakeSent(), HasSubstr("event:AD_test "));
}

TEST_F(AnalyticsTest, APeriodOfPlayIsSentOnce) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.startSessionTime();
    Wait(2);
    analytics.endSessionTime();
    // Only the beginning is compared, as further digits may follow.
    EXPECT_THAT(TakeSent(), HasSubstr("event:PLAY_TIME {user:2.0"));
    // The first call has closed the period, so a second one has nothing to send.
    analytics.endSessionTime();
    EXPECT_EQ(TakeSent(), "");
}

TEST_F(AnalyticsTest, TheUserIdIsTheRestoredOneOrTheDevicesOrEmpty) {
    EXPECT_EQ(Native_Brige::GetUUID(), CurrentSdks().device.DeviceId());
    CurrentSandboxes().device.misbehaviour.fail = true;
    EXPECT_EQ(Native_Brige::GetUUID(), "");
    // A restored id is used even while the device still fails to give one.
    Native_Brige::SetUUID("restored");
    EXPECT_EQ(Native_Brige::GetUUID(), "restored");
}

TEST_F(AnalyticsTest, TheBridgeAnswersOnlyWhatTheDesktopKnows) {
    EXPECT_EQ(Native_Brige::GetPhoneNumber(), "");
    EXPECT_EQ(Native_Brige::GetCloudData("uuid"), "");
    EXPECT_FALSE(Native_Brige::SetCloudData("uuid", "me"));

    const std::vector<std::string_view> version = Split(Native_Brige::GetVersionName(), '.');
    ASSERT_EQ(version.size(), 3U);
    // Two digits each for the second and third parts: 1.2.3 would be 10203.
    EXPECT_EQ(Native_Brige::GetVersionCode(), std::stoi(std::string(version[0])) * 10000 +
                                                  std::stoi(std::string(version[1])) * 100 +
                                                  std::stoi(std::string(version[2])));

    Native_Brige::StatusBarShow(false);
    Native_Brige::StatusBarStyle(2);
    Native_Brige::StatusBarAnim(1);
    Native_Brige::isEditor = true;
    // Must have no effect, so the bar stays hidden as it was set before isEditor was switched on.
    Native_Brige::StatusBarShow(true);
    const DevicePlugin::StatusBar bar = CurrentSdks().device.GetStatusBar();
    EXPECT_TRUE(!bar.shown && bar.style == 2 && bar.animation == 1) << "the editor leaves the device alone";
}

TEST(NativeBrige, MapsTheLocaleToTheGamesLanguage) {
    // The codes are the game's own: es_MX gives "sp". A bare "zh" gives zh_CN while zh_HK gives
    // zh_TW, and "kok_IN" must not pass for "ko" just because it begins with the same letters.
    for (const auto& [locale, code] : {std::pair("zh_HK", "zh_TW"),
                                       {"zh", "zh_CN"},
                                       {"es_MX", "sp"},
                                       {"id_ID", "hi"},
                                       {"hi_IN", "en"},
                                       {"kok_IN", "en"},
                                       {"ko", "ko"}}) {
        const Devices devices({.language = locale});
        EXPECT_EQ(Native_Brige::GetLanguage(), code) << locale;
    }
}

} // namespace
} // namespace vessimor
