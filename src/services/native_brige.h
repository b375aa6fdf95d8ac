// The game's door to the device. A call that fails is logged and has a fixed answer, so it never stops the game.
// As a component it receives what the device says back.
#pragma once

#include "platform/per_run.h"
#include "scene/component.h"
#include "scene/event.h"

#include <string>

namespace vessimor {

enum class eIDFA { none = -1, notDetermined, restricted, denied, authorized };

class Native_Brige : public Component {
public:
    // Set for a run of the level editor, which leaves the device alone.
    static inline PerRun<bool> isEditor;

    static bool isOnline();

    // The alpha-3 code, or empty.
    static std::string GetCountry_ISO_3166_1();

    // The game's code for the device's language; "en" for one it does not have.
    static std::string GetLanguage();

    // The id stored by a restore, or else the device's own; empty when there is neither.
    static std::string GetUUID();
    static void SetUUID(const std::string& uuid);

    // Whether the player allows tracking. This platform never asks.
    static eIDFA Get_IDFA() { return eIDFA::none; }

    // The phone's bar over the game: shown or hidden, and its style and animation by the phone's numbers.
    static void StatusBarShow(bool isShow);
    static void StatusBarStyle(int style);
    static void StatusBarAnim(int animation);

    // The device's own number, empty when it has none.
    static std::string GetPhoneNumber();
    // Of the game as installed; 0 and empty when the device cannot tell.
    static int GetVersionCode();
    static std::string GetVersionName();

    // The device keeps no cloud data for the game: nothing is read, and nothing is written.
    static std::string GetCloudData(const std::string& key);
    static bool SetCloudData(const std::string& key, const std::string& uuid);

    static void Application_Quit();

    // Opens the publisher's page.
    static void CallMoreGame();
    static bool HasMoreGames();

    // Keeps a PNG in the data folder, and offers the one kept last to the device's other programs.
    static bool SaveImageFile(std::string_view bytes);
    static void ShareFuntion();

    // What the device's own part of the game says. The desktop has no such part, so only tests send them: the
    // application's own resume already reaches the popups' resume check.
    static void onResume(const std::string& text);
    static void GamePlaychk(const std::string& text);
    static void AlarmSetting(const std::string& text);
    static void releaseAlarm(const std::string& text);
    static void PluginLog(const std::string& text);

    // The player is back from the publisher's page.
    Event<> CancelMoreGame;

private:
    void OnApplicationPause(bool paused) override;

    static inline PerRun<bool> m_AwayForMoreGames;
};

} // namespace vessimor
