/*
 * Builds a dialog with two doors, to the leaderboards and the achievements, above a row that
 * offers either signing out or a hint to sign in. The save record's LoginChk decides both which
 * row is shown and whether a door opens at once. Otherwise the door leaves a flag in GameManager
 * and starts a login, whose callback opens the wanted screen.
 */
#include "services/game_services/game_center.h"

#include "platform/log.h"
#include "services/game_services/gpgs_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"

namespace vessimor {
namespace {

constexpr const char* kTitle = "Brinmoor";
constexpr int kLeaderboardText = 0;
constexpr int kAchievementsText = 1;
constexpr int kSignOutText = 34;
constexpr int kSignInHintText = 1200;

// The doors are 236 wide and their centres 252 apart, at -126 and 126, which leaves a gap of 16
// between them.
void AddDoor(Node& body, std::string name, std::string_view picture, int text, float x, Action onClick) {
    Node& face = AddButton(body, std::move(name), {x, 30}, {236, 270}, std::move(onClick)).Face();
    AddImage(face, "Card", "theme/card", {0, 0}, Vec2{236, 270});
    AddImage(face, "Picture", picture, {0, 32}).FitInto({160, 160});
    AddLabel(face, "Caption", Localized(text), BodyText(28), {0, -86}, 204);
}

} // namespace

void Game_Center::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, kTitle, {570, 540});
    AddDoor(view.body, "leaderboard", "services/podium", kLeaderboardText, -126, GoToLeaderBoard);
    AddDoor(view.body, "achievement", "services/medal", kAchievementsText, 126, GotoAhievement);
    // The nodes are named for the state in which they show: Sign_in holds the sign-out button for
    // a signed-in player, and Sign_out holds the hint for one who is not.
    Sign_in = view.body.AddChild("Sign_in", {0, -174});
    AddTextButton(*Sign_in, "logout", Localized(kSignOutText), Paint::Pink, {0, 0}, [this] { logout(); }, {280, 84});
    Sign_out = view.body.AddChild("Sign_out", {0, -174});
    AddParagraph(*Sign_out, "Hint", Localized(kSignInHintText), BodyText(26), {0, 0}, {480, 100});
}

void Game_Center::BackButtonClick() {
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

// Must run after each change of LoginChk, as nothing here watches it.
void Game_Center::PopUpSetting() const {
    Sign_in->SetActive(PlayerData().LoginChk);
    Sign_out->SetActive(!PlayerData().LoginChk);
}

void Game_Center::GoToLeaderBoard() {
    if (PlayerData().LoginChk) {
        LogInfo("Logined! Show Board");
        GPGS_Manager::ShowLeaderboardUI();
        return;
    }
    LogInfo("Not Login");
    // Set before the login starts, because LoginGPGS can run its callback at once when the account
    // is already signed in.
    GameManager::Instance().m_LeadBoardloginchk = true;
    GPGS_Manager::Instance().LoginGPGS();
}

void Game_Center::GotoAhievement() {
    if (PlayerData().LoginChk) {
        LogInfo("Logined! Show ahievement");
        GPGS_Manager::ShowAchievementsUI();
        return;
    }
    GameManager::Instance().m_Achivementloginchk = true;
    GPGS_Manager::Instance().LoginGPGS();
}

void Game_Center::logout() const {
    // The record is cleared here, as LogoutGPGS leaves it alone, and it must be cleared before
    // PopUpSetting reads it.
    PlayerData().Set(PlayerData().LoginChk, false);
    GPGS_Manager::Instance().LogoutGPGS();
    PopUpSetting();
}

} // namespace vessimor
