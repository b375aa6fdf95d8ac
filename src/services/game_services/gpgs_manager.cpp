/*
 * Wraps the game-services SDK and carries requests across an asynchronous sign-in. A request made
 * while signed out is remembered, in m_SaveGameChk or in GameManager's two flags, and
 * LoginCallBackGPGS takes it up once the player is in. Saves and loads are then handed to the
 * cloud-save steps, while reports of progress and scores go straight to the SDK and only log their
 * outcome.
 */
#include "services/game_services/gpgs_manager.h"

#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "services/game_services/cloud_save.h"
#include "services/game_services/game_center.h"
#include "services/while_alive.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

namespace vessimor {
namespace {

GameServices& Sdk() {
    return CurrentSdks().gameServices;
}

// The strings are moved into the callback because the answer may come after the caller has
// returned.
GameServices::Done LogOutcome(std::string operation, std::string detail = {}) {
    return [operation = std::move(operation), detail = std::move(detail)](bool succeeded) {
        LogInfo("{} {}{}", operation, succeeded ? "Success" : "Fail", detail);
    };
}

// One lookup serves id, name and picture, chosen by a pointer to member. With nobody signed in the
// result is empty.
std::optional<std::string> OfPlayer(std::string GameServices::Player::*field) {
    const std::optional<GameServices::Player> player = Sdk().SignedInPlayer();
    return player ? std::optional((*player).*field) : std::nullopt;
}

} // namespace

void GPGS_Manager::LoginGPGS() {
    if (Sdk().SignedInPlayer()) {
        // The account can outlast the save record, which must then catch up with it.
        if (!PlayerData().LoginChk) {
            LoginCallBackGPGS(true, "");
        }
    } else if (!std::exchange(m_SigningIn, true)) {
        LogInfo("GPGS Login!");
        Sdk().SignIn(WhileAlive(*this, [this](bool success, const std::string& error) {
            m_SigningIn = false;
            LoginCallBackGPGS(success, error);
        }));
    }
}

void GPGS_Manager::LoginCallBackGPGS(bool success, const std::string& error) {
    GameManager& game = GameManager::Instance();
    // All three requests are taken before the result is checked, so a failed sign-in forgets them
    // and a later login does not open a screen or a save by surprise.
    const bool wantsAchievements = std::exchange(game.m_Achivementloginchk, false);
    const bool wantsLeaderboard = std::exchange(game.m_LeadBoardloginchk, false);
    const SaveGameType waiting = std::exchange(m_SaveGameChk, SaveGameType::None);
    m_Login = success;
    if (!success) {
        LogInfo("로그인 실패!!!! : {}", error);
        return;
    }
    LogInfo("로그인!");
    game.m_GameData.Set(game.m_GameData.LoginChk, true);
    if (wantsAchievements || wantsLeaderboard) {
        // The dialog chooses again between its sign-out button and its hint. If both screens were
        // asked for, the achievements win.
        Popup_Manager::Instance().Get<Game_Center>(Popup::GameCenter).PopUpSetting();
        wantsAchievements ? ShowAchievementsUI() : ShowLeaderboardUI();
    }
    if (waiting != SaveGameType::None) {
        // Enters OpenSavedGame a second time, now with a player signed in, so it goes on to the
        // slot.
        OpenSavedGame(kSlot, waiting, true, LoadingType::Circle);
    }
}

void GPGS_Manager::LogoutGPGS() {
    if (Sdk().SignedInPlayer()) {
        Sdk().SignOut();
        LogInfo("로그 아웃!!!");
    }
    // Cleared even if nobody was signed in. The save record's LoginChk is left to the caller, as
    // Game_Center::logout shows.
    m_Login = false;
}

void GPGS_Manager::OpenSavedGame(const std::string& slot, SaveGameType type, bool bLogin, LoadingType loading) {
    if (!Sdk().SignedInPlayer()) {
        LogInfo("{}", bLogin ? "Saving_login" : "Saving_fail: False Social.localUser.authenticated : False");
        // Stored before LoginGPGS, whose callback takes it. A newer request replaces one still
        // waiting.
        m_SaveGameChk = type;
        LoginGPGS();
        return;
    }
    // The overlay goes up only once the player is signed in, and the cloud-save steps take it
    // down.
    Loading::Instance().SetShow(true, loading);
    // Every type other than Save leads to a load.
    type == SaveGameType::Save ? SaveToCloud(*this, slot) : LoadFromCloud(*this, slot);
}

void GPGS_Manager::ShowAchievementsUI() {
    Sdk().ShowAchievements();
}

void GPGS_Manager::ShowLeaderboardUI() {
    Sdk().ShowLeaderboards("");
}

void GPGS_Manager::ShowLeaderBoardUI_One(const std::string& id) {
    Sdk().ShowLeaderboards(id);
}

void GPGS_Manager::ReportProgress(const std::string& id, float percent) {
    // The cast drops the fraction, so 99.9 is reported as 99 and only a full 100 arrives as 100.
    Sdk().ReportProgress(id, static_cast<int>(percent), LogOutcome("AchieveProgress"));
}

void GPGS_Manager::IncrementAchievement(const std::string& id, int steps) {
    Sdk().IncrementAchievement(id, steps, LogOutcome("IncrementAchieve"));
}

void GPGS_Manager::ReportScore(const std::string& id, std::int64_t value) {
    Sdk().ReportScore(id, value, LogOutcome("ReportScore", " : " + id));
}

// Also serves GCIC_Manager::isLogin, which takes an empty result to mean signed out.
std::optional<std::string> GPGS_Manager::GetIDGPGS() {
    return OfPlayer(&GameServices::Player::id);
}

std::optional<std::string> GPGS_Manager::GetNameGPGS() {
    return OfPlayer(&GameServices::Player::name);
}

std::optional<std::string> GPGS_Manager::GetImageGPGS() {
    return OfPlayer(&GameServices::Player::picture);
}

} // namespace vessimor
