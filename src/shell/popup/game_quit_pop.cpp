/*
 * Builds the dialog for leaving the game and runs its buttons. Showing it saves the prefs and sets
 * up the native ad; the player then quits, or goes on playing by the green button, the close
 * button or the back key, which all end in KeepPlay.
 */
#include "shell/popup/game_quit_pop.h"

#include "data/save/security_player_prefs.h"
#include "services/ads/ad_manager.h"
#include "services/ads/native_ad.h"
#include "services/native_brige.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"

namespace vessimor {
namespace {

constexpr int kTitleText = 35;
constexpr int kQuestionText = 36;
constexpr int kKeepPlayingText = 38;

} // namespace

void GameQuitPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kTitleText), {570, 600});
    AddSlot(view.body, "Scene", {0, 62}, {490, 310});
    AddCharacter(view.body, kGrandfather, Mood::Idle, {-100, -76}, 0.74F);
    AddCharacter(view.body, kWoman, Mood::Wave, {90, -76}, 0.74F);
    AddParagraph(view.body, "Question", Localized(kQuestionText), BodyText(30), {0, -160}, {490, 110});
    AddTextButton(view.body, "quit", Localized(kQuitText), Paint::Pink, view.foot + Vec2{-156, 0}, GameQuit, {210, 92});
    AddTextButton(view.body, "keep_playing", Localized(kKeepPlayingText), Paint::Green, view.foot + Vec2{112, 0},
                  [this] { KeepPlay(); }, {300, 92});
    // Asked only while building, so the button is there or missing for as long as the dialog
    // lives.
    if (Native_Brige::HasMoreGames()) {
        AddRoundButton(view.body, "more_games", "theme/icon_globe", Paint::Blue, {205, -50}, moregameclick, 68);
    }
    _NativeAD = NativeAD::Build(view.body);
}

void GameQuitPop::Init() {
    SecurityPlayerPrefs::Save();
    // The HUD shows the banner under the same test, so with ads bought there is none to hide.
    if (!PlayerData().AdsFreeChk) {
        AdManager::ShowBanner(false);
    }
    _NativeAD->Init(AdMob_Manager::NativePanelType::GameQuit, true);
}

void GameQuitPop::GameQuit() {
    // Saved before the call that ends the app, as nothing after it can be relied on to run.
    SecurityPlayerPrefs::Save();
    Native_Brige::Application_Quit();
}

void GameQuitPop::KeepPlay() const {
    // The slide driver that Build added to this node closes the dialog.
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

void GameQuitPop::moregameclick() {
    Native_Brige::CallMoreGame();
}

} // namespace vessimor
