/*
 * Puts the game's questions and orders to the device through one guarded route: AskDevice gives a
 * fixed answer in the editor or after an exception, TellDevice builds on it for orders without an
 * answer, and ChangeStatusBar builds on TellDevice. The language, link, picture and SetUUID calls
 * bypass that route, so they also run in the editor and let exceptions through. CallMoreGame
 * leaves a flag behind that OnApplicationPause later turns into the CancelMoreGame event.
 */
#include "services/native_brige.h"

#include "data/save/security_player_prefs.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "scene/world.h"
#include "services/analytics/firebase_manager.h"
#include "shell/popup/popup_manager.h"

namespace vessimor {
namespace {

constexpr std::string_view kUuidKey = "uuid";
// GetUUID takes this text to mean that no id is stored, so it must never be used as a real id.
constexpr std::string_view kNoUuid = "null";
constexpr std::string_view kDeveloperPageSetting = "links.developer_page";
constexpr std::string_view kImageFile = "SavedImage.png";

// The first row that the locale begins with, in whole parts, gives the game's code.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"zh_TW_", "zh_TW"}, {"zh_HK_", "zh_TW"}, {"zh_MO_", "zh_TW"}, {"zh_Hant_", "zh_TW"}, {"zh_", "zh_CN"},
    {"ar_", "ar"},       {"fr_", "fr"},       {"de_", "de"},       {"id_", "hi"},         {"ja_", "ja"},
    {"ko_", "ko"},       {"pl_", "pl"},       {"ru_", "ru"},       {"es_", "sp"},         {"sp_", "sp"},
};

// Answer is deduced from the fallback alone, which is why callers pass std::string() and not "": a
// literal would make it a const char*, and the lambda's string would not convert.
template <class Answer, class Ask>
Answer AskDevice(const char* operation, Answer fallback, Ask ask) {
    // Tested before CurrentSdks() is reached, so a guarded call in the editor neither touches the
    // device nor logs.
    if (*Native_Brige::isEditor) {
        return fallback;
    }
    try {
        Answer answer = ask(CurrentSdks().device);
        LogInfo("Complete_{}", operation);
        return answer;
    } catch (const std::exception& error) {
        LogWarning("{} Err:{}", operation, error.what());
        return fallback;
    }
}

// The `true` only gives AskDevice something to return. It is dropped, so a caller cannot tell a
// failed order from one carried out; only the log shows it.
void TellDevice(const char* operation, const std::function<void(DevicePlugin&)>& tell) {
    AskDevice(operation, true, [&tell](DevicePlugin& device) {
        tell(device);
        return true;
    });
}

// The device takes the bar as a whole, so the present one is read, one field changed and all of it
// written back. Hiding a bar of style 2 therefore keeps style 2. If the reading throws, nothing is
// written.
void ChangeStatusBar(const char* operation, const std::function<void(DevicePlugin::StatusBar&)>& change) {
    TellDevice(operation, [&change](DevicePlugin& device) {
        DevicePlugin::StatusBar bar = device.GetStatusBar();
        change(bar);
        device.SetStatusBar(bar);
    });
}

} // namespace

bool Native_Brige::isOnline() {
    // In the editor, or when the query fails, the device counts as online.
    return AskDevice("isOnline", true, [](DevicePlugin& device) { return device.IsOnline(); });
}

std::string Native_Brige::GetCountry_ISO_3166_1() {
    return AskDevice("GetCountry_ISO_3166_1", std::string(), [](DevicePlugin& device) { return device.Country(); });
}

std::string Native_Brige::GetLanguage() {
    // The added "_" lets a bare "ja" match "ja_" and keeps "arn" from passing for "ar_".
    // "zh-Hant-TW" becomes "zh_Hant_TW_".
    const std::string locale = ReplaceAll(CurrentSdks().device.Locale(), "-", "_") + "_";
    // The first match wins, so the longer Chinese rows must stay ahead of "zh_": "zh_Hant_TW_"
    // gives "zh_TW", while "zh_CN_" falls to the last of them and gives "zh_CN".
    for (const auto& [beginning, code] : kLanguageCodes) {
        if (locale.starts_with(beginning)) {
            return std::string(code);
        }
    }
    return "en";
}

std::string Native_Brige::GetUUID() {
    // The stored id is looked up inside the guarded call, so the editor gets an empty id even if
    // one is stored. A stored empty string is returned as it is, without turning to the device's
    // id.
    return AskDevice("GetUUID", std::string(), [](DevicePlugin& device) {
        const std::string stored = SecurityPlayerPrefs::GetString(kUuidKey, kNoUuid);
        return stored == kNoUuid ? device.DeviceId() : stored;
    });
}

// From here on GetUUID answers with this id, so later mail, coupon and backup requests go out
// under it.
void Native_Brige::SetUUID(const std::string& uuid) {
    SecurityPlayerPrefs::SetString(kUuidKey, uuid);
}

void Native_Brige::StatusBarShow(bool isShow) {
    ChangeStatusBar("StatusBarShow", [isShow](DevicePlugin::StatusBar& bar) { bar.shown = isShow; });
}

void Native_Brige::StatusBarStyle(int style) {
    ChangeStatusBar("StatusBarStyle", [style](DevicePlugin::StatusBar& bar) { bar.style = style; });
}

void Native_Brige::StatusBarAnim(int animation) {
    ChangeStatusBar("StatusBarAnim", [animation](DevicePlugin::StatusBar& bar) { bar.animation = animation; });
}

std::string Native_Brige::GetPhoneNumber() {
    return AskDevice("GetPhoneNumber", std::string(), [](const DevicePlugin& device) { return device.PhoneNumber(); });
}

int Native_Brige::GetVersionCode() {
    return AskDevice("GetVersionCode", 0, [](const DevicePlugin& device) { return device.VersionCode(); });
}

std::string Native_Brige::GetVersionName() {
    return AskDevice("GetVersionName", std::string(), [](const DevicePlugin& device) { return device.VersionName(); });
}

std::string Native_Brige::GetCloudData(const std::string& /*key*/) {
    LogInfo("GetCloudData: the device keeps no cloud data");
    return {};
}

bool Native_Brige::SetCloudData(const std::string& /*key*/, const std::string& /*uuid*/) {
    LogInfo("SetCloudData: the device keeps no cloud data");
    return false;
}

void Native_Brige::Application_Quit() {
    // Runs in the editor as well; only the quit request is held back there.
    FirebaseManager::destroyEventHandler();
    if (!*isEditor) {
        World::Current().RequestQuit();
        LogInfo("Complete_Application_Quit");
    }
}

void Native_Brige::CallMoreGame() {
    // Keeps what the launcher reported, so a page that did not open raises no event at the next
    // resume.
    m_AwayForMoreGames = CurrentSdks().launcher.OpenUrl(CurrentSettings().GetString(kDeveloperPageSetting));
}

bool Native_Brige::HasMoreGames() {
    return !CurrentSettings().GetString(kDeveloperPageSetting).empty();
}

bool Native_Brige::SaveImageFile(std::string_view bytes) {
    // The fixed name ties this to ShareFuntion, which offers whatever file lies at the same path.
    return WriteFile(CurrentFiles().DataPath(kImageFile), bytes);
}

void Native_Brige::ShareFuntion() {
    CurrentSdks().launcher.SharePicture(CurrentFiles().DataPath(kImageFile), "Vessimor", "");
}

void Native_Brige::onResume(const std::string& text) {
    LogInfo("onResume : {}", text);
    Popup_Manager::Instance().OnResumePauseChk();
}

void Native_Brige::GamePlaychk(const std::string& /*text*/) {
    LogInfo("GamePlaychk");
}

void Native_Brige::AlarmSetting(const std::string& /*text*/) {
    LogInfo("AlarmSetting");
}

void Native_Brige::releaseAlarm(const std::string& /*text*/) {
    LogInfo("releaseAlarm");
}

void Native_Brige::PluginLog(const std::string& text) {
    LogInfo("Plugin : {}", text);
}

// Coming back from the publisher's page is what the device reports as its page being left.
void Native_Brige::OnApplicationPause(bool paused) {
    // `!paused` must come first: the pause on leaving the game would otherwise use up the flag
    // before the return. Leaving keeps it true, the first resume clears it and raises the event,
    // and later resumes stay silent. The flag is static, so with several components only the first
    // one told raises its event.
    if (!paused && std::exchange(*m_AwayForMoreGames, false)) {
        CancelMoreGame.Raise();
    }
}

} // namespace vessimor
