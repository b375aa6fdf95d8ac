// Paces the full-screen ads: one gate for the end of a stage, one for a return to the application. Every restart is a
// new timer and none is cancelled, so a gate opens when any of its timers ends.
#pragma once

#include "core/singleton.h"

namespace vessimor {

class AdGates : public Singleton<AdGates> {
public:
    static bool IsAdPlaying();

    void GameResultAddChk();
    void ResumeAdsTimechk();

    // An ad is due after a stage.
    bool addisplaychk() const;
    // Shows it, if it is due and nothing is in the way.
    void adddisplaysetting();
    // Likewise after a return to the application.
    void ResumeAdsChk();
    // When the player was only away to watch a video or to rate the game, restarts the resume gate and says so.
    bool ExcuseAbsence();
    // Decides whether the remove-ads offer is due.
    void AddFreePopSetting();

    int m_fulladdisplaycnt = 0;       // shown in this run
    bool m_add_displaychk = false;    // the resume gate is open
    bool freemovechk = false;         // a rewarded video was just shown
    bool m_ratechk = false;           // the player went to rate the game
    bool add_displaychk = false;      // an ad has closed since the map was entered or the stage began
    bool m_addfreedisplaychk = false; // the remove-ads offer may be made in this run
    bool addfree_popupchk = false;    // and it is due

private:
    void ShowInterstitial();

    bool m_gameresult_add_displaychk = false; // the end-of-stage gate is open
};

} // namespace vessimor
