/*
 * Forwards each marketing call by name to the plug-in through one generic Call, and starts the
 * crash reporter with a key from the settings. The methods keep no state and check nothing, so the
 * order of calls is up to the caller.
 */
#include "services/analytics/plugin_manager.h"

#include "platform/current.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"

namespace vessimor {

void PluginManager::ADB_start() {
    LogInfo("ADB_start !!");
    CurrentSdks().marketing.Call("plug_onStart", {});
}

void PluginManager::ADB_resume() {
    CurrentSdks().marketing.Call("plug_onResume", {});
}

void PluginManager::ADB_pause() {
    CurrentSdks().marketing.Call("plug_onPause", {});
}

void PluginManager::ADB_setUserID(const std::string& id) {
    CurrentSdks().marketing.Call("plug_setUserID", {id});
}

void PluginManager::ADB_setFTE(const std::string& event) {
    CurrentSdks().marketing.Call("plug_setFTE", {event});
}

void PluginManager::ADB_setRET(const std::string& event) {
    CurrentSdks().marketing.Call("plug_setRET", {event});
}

void PluginManager::ADB_setPurchase(const std::string& orderId, const std::string& productId,
                                    const std::string& productName, int price, const std::string& category) {
    // The values travel as a plain list without names, so their order must match what the plug-in
    // expects.
    CurrentSdks().marketing.Call("plug_setPurchase", {orderId, productId, productName, price, category});
}

void FlurryManager::OnStart() {
    const std::string key = CurrentSettings().GetString("analytics.crash_reporting_key");
    // StartReporting both starts the reporter and returns the version for the log, so this line
    // must stay even if the logging goes.
    LogInfo("Crash reporting, version {}", CurrentSdks().crashReporting.StartReporting(key));
}

} // namespace vessimor
