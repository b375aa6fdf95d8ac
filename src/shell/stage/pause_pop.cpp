/*
 * Builds the pause dialog and carries out its choices: resume, restart or quit. Restarting and
 * quitting report the game as not won, and restarting may count a fail as well. Ads hang on both
 * ends of the dialog: Init may run a check for one, and AfterClose brings the banner back unless
 * the player is free of ads.
 */
#include "shell/stage/pause_pop.h"

#include "engine/match/match_manager.h"
#include "meta/map/stage_item_manager.h"
#include "meta/shop/offer_pops.h"
#include "services/ads/ad_manager.h"
#include "shell/ad_gates.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/sound_switches.h"
#include "shell/stage/stage_routes.h"

#include <utility>

namespace vessimor {
namespace {

constexpr int kTitleText = 54;
constexpr int kResumeText = 55;
constexpr int kRestartText = 204;
// Giving up with no more moves than these left counts as a fail.
constexpr int kNearlyLostMoves = 5;

} // namespace

void PausePop::Build() {
    constexpr Vec2 kButtonSize{390, 98};
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kTitleText), {530, 700});
    AddSlot(view.body, "Switches", {0, 172}, {450, 190});
    AddCharacter(view.body, kGrandfather, Mood::Idle, {-146, 88}, 0.48F);
    SoundSwitches::Build(view.body, {71, 172});
    AddIconTextButton(
        view.body, "resume", "theme/icon_play", Localized(kResumeText), Paint::Green, {0, 0}, [this] { resumeClick(); },
        kButtonSize);
    AddIconTextButton(view.body, "retry", "theme/icon_retry", Localized(kRestartText), Paint::Blue, {0, -118},
                      moveToGameinfo, kButtonSize);
    AddIconTextButton(
        view.body, "quit", "theme/icon_home", Localized(kQuitText), Paint::Pink, {0, -236}, [this] { QuitClick(); },
        kButtonSize);
}

void PausePop::Init() {
    // The flag is cleared as it is read, so one resume leads to one check.
    if (std::exchange(GameManager::Instance().OnResumechk, false)) {
        AdGates::Instance().ResumeAdsChk();
    }
}

void PausePop::AfterClose() {
    if (!PlayerData().AdsFreeChk) {
        AdManager::ShowBanner(true);
    }
}

void PausePop::resumeClick() const {
    GetNode().Get<Parent_Pop>().ComeBackGame();
}

// Restarting with 5 moves left counts as a fail, with 6 it does not. The count and the report come
// before the replay is offered, while the match still holds the game being left.
void PausePop::moveToGameinfo() {
    const MatchManager& match = MatchManager::Instance();
    if (match.m_CSD.limit_Move <= kNearlyLostMoves) {
        match.StageFailCount(true);
    }
    match.Analytics_GameEnd(false);
    OfferReplay();
}

// Gives the stage up, then leaves through a package offer or, if none comes, through the ad
// setting and the dialog's slide.
void PausePop::QuitClick() const {
    GameManager::Instance().EndFirstPlay();
    GiveUpStage();
    StageItemManager::Instance().StageClearExit = GameManager::Instance().newstageclear;
    // When an offer is made, this dialog does not slide away here.
    if (!PackagePop::OfferOnQuit()) {
        AdGates::Instance().adddisplaysetting();
        GetNode().Get<Parent_Pop>().MoveToBottom();
    }
    // Stands outside the branch, so the end is reported with or without an offer.
    MatchManager::Instance().Analytics_GameEnd(false);
}

} // namespace vessimor
