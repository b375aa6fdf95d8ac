// The game's side of the game services: signing in, achievements, leaderboards and the cloud slot.
#pragma once

#include "core/singleton.h"
#include "shell/popup/loading.h"

#include <cstdint>

namespace vessimor {

class GPGS_Manager : public Singleton<GPGS_Manager> {
public:
    enum class SaveGameType { None, Save, Load };

    static constexpr const char* kSlot = "qv_sd";

    void LoginGPGS();
    void LogoutGPGS();
    bool bLogin() const { return m_Login; }

    // Signed out, it first asks the player to sign in, and is dropped if they do not.
    void OpenSavedGame(const std::string& slot, SaveGameType type, bool bLogin, LoadingType loading);

    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static void ShowLeaderBoardUI_One(const std::string& id);

    static void ReportProgress(const std::string& id, float percent);
    static void IncrementAchievement(const std::string& id, int steps);
    static void ReportScore(const std::string& id, std::int64_t value);

    // Nothing while signed out. The picture is the name of a sprite.
    static std::optional<std::string> GetIDGPGS();
    static std::optional<std::string> GetNameGPGS();
    static std::optional<std::string> GetImageGPGS();

private:
    void LoginCallBackGPGS(bool success, const std::string& error);

    bool m_Login = false;
    bool m_SigningIn = false;
    SaveGameType m_SaveGameChk = SaveGameType::None; // waits for the sign-in
};

} // namespace vessimor
