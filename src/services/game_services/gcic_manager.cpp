/*
 * Signs in to this edition's game services and answers requests for a saved game with a brief busy
 * icon alone.
 */
#include "services/game_services/gcic_manager.h"

#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "services/game_services/cloud_save.h"
#include "services/while_alive.h"
#include "shell/game_manager.h"

namespace vessimor {

void GCIC_Manager::LoginGC() {
    CurrentSdks().gameServices.SignIn(WhileAlive(*this, [](bool success, const std::string& /*error*/) {
        // A failed answer still counts as a login if a player is already signed in.
        if (!success && !isLogin()) {
            LogInfo("로그인 실패!!!!");
            return;
        }
        LogInfo("로그인!");
        PlayerData().Set(PlayerData().LoginChk, true);
        // Taking the flag opens the achievements once for each request, not again at the next
        // login.
        if (std::exchange(GameManager::Instance().m_Achivementloginchk, false)) {
            ShowAchievementsUI();
        }
    }));
}

void GCIC_Manager::OpenSavedGame(GPGS_Manager::SaveGameType /*type*/, LoadingType /*loading*/) {
    constexpr float kBusySeconds = 0.4F;
    // Nothing is read or written; the overlay is just hidden again after 0.4 seconds.
    if (!IsPurchaseDialogCurrent()) {
        Loading::Instance().SetShow(true, LoadingType::Icon);
        CallAfter(kBusySeconds, [] { Loading::Instance().SetShow(false); });
    }
}

} // namespace vessimor
