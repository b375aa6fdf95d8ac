/*
 * Decides when an interstitial may interrupt the player and when to offer the removal of ads.
 * Separate timed gates cover game results and returns to the app, and each is closed again before
 * its ad is requested. Both paths also require a player who gets ads and a screen with no ad or
 * loading display. The interstitials they count decide when the offer is due.
 */
#include "shell/ad_gates.h"

#include "meta/map/stage_item_manager.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/loading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vessimor {
namespace {

constexpr float kGateSeconds = 120;
constexpr int kFirstFrontierWithAds = 10;
constexpr int kMostRemoveAdsOffers = 7;
// The remove-ads offer follows the second and the fourth interstitial of a run.
constexpr std::array kInterstitialsBeforeOffer{2, 4};

bool PlayerGetsAds() {
    // Ads begin at stage 10: a TotalnowStage of 9 still gets none.
    return StageItemManager::Instance().TotalnowStage >= kFirstFrontierWithAds && !PlayerData().AdsFreeChk;
}

bool ScreenIsFree() {
    return !AdGates::IsAdPlaying() && !Loading::Instance().IsShown();
}

} // namespace

bool AdGates::IsAdPlaying() {
    return AdManager::Instance().IsAdPlaying;
}

void AdGates::GameResultAddChk() {
    CallAfter(kGateSeconds, [this] { m_gameresult_add_displaychk = true; });
}

void AdGates::ResumeAdsTimechk() {
    m_add_displaychk = false;
    CallAfter(kGateSeconds, [this] { m_add_displaychk = true; });
}

bool AdGates::addisplaychk() const {
    return PlayerGetsAds() && m_gameresult_add_displaychk;
}

void AdGates::adddisplaysetting() {
    if (addisplaychk() && ScreenIsFree()) {
        m_gameresult_add_displaychk = false;
        GameResultAddChk();
        ShowInterstitial();
    }
}

void AdGates::ResumeAdsChk() {
    // The excuse is checked first because checking uses it up, even when no ad would have been
    // due.
    if (!ExcuseAbsence() && PlayerGetsAds() && m_add_displaychk && ScreenIsFree()) {
        ResumeAdsTimechk();
        ShowInterstitial();
    }
}

bool AdGates::ExcuseAbsence() {
    // Reading a flag also clears it, so it excuses a single absence.
    const bool excused = std::exchange(freemovechk, false) || std::exchange(m_ratechk, false);
    if (excused) {
        ResumeAdsTimechk();
    }
    return excused;
}

void AdGates::AddFreePopSetting() {
    // The count must equal 2 or 4 exactly; at 3 no offer is raised.
    if (PlayerGetsAds() && m_addfreedisplaychk &&
        std::ranges::count(kInterstitialsBeforeOffer, m_fulladdisplaycnt) > 0 &&
        PlayerData().AdsFreeDisplayCnt <= kMostRemoveAdsOffers) {
        addfree_popupchk = true;
    }
}

void AdGates::ShowInterstitial() {
    ++m_fulladdisplaycnt;
    AdManager::FullAd_Show();
}

} // namespace vessimor
