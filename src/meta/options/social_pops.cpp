/*
 * Builds and runs the dialogs that ask for a rating and for a share. OfferIfDue decides whether
 * the rating dialog is pushed, and m_ratepopchk stays set from then until AfterClose. Accepting
 * either request stores a flag in the player data, hands over to the launcher or to Facebook, and
 * closes the dialog by the same path as the back button.
 */
#include "meta/options/social_pops.h"

#include "meta/map/stage_item_manager.h"
#include "platform/current.h"
#include "platform/sdk/sdks.h"
#include "platform/settings.h"
#include "services/game_services/facebook_manager.h"
#include "shell/ad_gates.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

constexpr int kRateText = 5;
constexpr int kRateInfoText = 6;
constexpr int kRateNowText = 7;
constexpr int kShareInfoText = 223;
constexpr int kShareText = 1122;
constexpr std::array kRatingFrontiers{24, 49, 99};

} // namespace

bool Rate::OfferIfDue() {
    // The stage must match a milestone exactly: 49 offers the dialog, 50 doesn't. Closing it
    // without going to rate leaves RateRecodeChk unset, so a later milestone can ask again.
    if (PlayerData().RateRecodeChk ||
        std::ranges::count(kRatingFrontiers, StageItemManager::Instance().TotalnowStage) == 0) {
        return false;
    }
    GameManager::Instance().m_ratepopchk = true;
    Popup_Manager::Instance().Popup_Push(Popup::Rate);
    return true;
}

void Rate::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kRateText), {540, 520});
    AddRays(view.body, {0, 80}, 240).SetScale({1.8F, 0.8F});
    Breathe(AddImage(view.body, "Stars", "meta/five_stars", {0, 80}).GetNode());
    AddParagraph(view.body, "Info", Localized(kRateInfoText), BodyText(30), {0, -90}, {450, 140});
    AddTextButton(view.body, "rate", Localized(kRateNowText), Paint::Green, view.foot, [this] { moveToRate(); });
}

void Rate::BackButtonClick() {
    // Looks up the same Child_Pop type that Build gave to BuildDialog. The two must change
    // together.
    GetNode().Get<Child_Pop>().MoveToTop();
}

void Rate::AfterClose() {
    GameManager::Instance().m_ratepopchk = false;
}

void Rate::moveToRate() {
    GameData& data = PlayerData();
    AdGates::Instance().m_ratechk = true;
    // Recorded before the store page opens, because opening it can take the player out of the
    // game. What is stored is the tap, not a rating.
    data.Set(data.RateRecodeIndex, -1);
    data.Set(data.RateRecodeChk, true);
    CurrentSdks().launcher.OpenUrl(CurrentSettings().GetString("links.store_page"));
    BackButtonClick();
}

void SharePop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kNoticeText), {540, 600});
    AddRays(view.body, {0, 80}, 320);
    AddCharacter(view.body, kWoman, Mood::Cheer, {0, -60}, 0.7F);
    AddParagraph(view.body, "Info", Localized(kShareInfoText), BodyText(30), {0, -150}, {450, 120});
    AddIconTextButton(view.body, "share", "theme/icon_share", Localized(kShareText), Paint::Green, view.foot,
                      [this] { ButtonClick(); });
}

void SharePop::BackButtonClick() {
    GetNode().Get<Parent_Pop>().ComeBackGame();
}

void SharePop::ButtonClick() {
    BackButtonClick();
    // Set before ShareLink starts, so it doesn't depend on how the sharing ends.
    PlayerData().Set(PlayerData().sharechk, true);
    FaceBook_Manager::Instance().ShareLink();
}

} // namespace vessimor
