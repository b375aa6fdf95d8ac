/*
 * Adds the bridge, analytics, purchase and ad components to the game's own node. The ad manager
 * and the analytics get callbacks instead of a link to the game, so they ask for the frontier, the
 * first-play flag or the ads-removed flag when they need them. Ad events flow the other way: they
 * set flags on the ad gates or update the world map.
 */
#include "shell/service_wiring.h"

#include "meta/map/stage_item_manager.h"
#include "meta/map/world_map_ui.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/plugin_manager.h"
#include "services/native_brige.h"
#include "services/store/in_app_purchaser.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/message_pops.h"
#include "shell/startup/network_time.h"

namespace vessimor {
namespace {

// An empty `closed` gives null actions instead of wrappers that would call nothing. The inner
// lambda copies `closed`, because the notice can be answered after this function has returned.
void ShowAdNotice(int textId, const AdManager::Completion& closed) {
    const auto answer = [&closed](bool ok) { return closed ? Action([closed, ok] { closed(ok); }) : nullptr; };
    NoticePop::Show(Localized(textId), answer(true), answer(false));
}

} // namespace

void ConnectServices(GameManager& game) {
    Node& node = game.GetNode();
    node.Add<Native_Brige>();
    node.Add<FlurryManager>();
    node.Add<InAppPurchaser>();
    // The cheat flag is copied once, here, while the first-play flag is read at each call.
    FirebaseManager::Instance().host = {
        .isCheatModeOn = [cheats = game.isCheatModeOn] { return cheats; },
        .isFirstPlay = [] { return GameManager::Exists() && PlayerData().GamePlayFirst; },
        .networkTime = GetNetworkTime,
    };

    auto& gates = node.Add<AdGates>();
    AdManager& ads = AdManager::AddTo(node, {.frontier = [] { return StageItemManager::Instance().TotalnowStage; },
                                             .adsRemoved = [] { return PlayerData().AdsFreeChk; },
                                             .showNotice = ShowAdNotice});
    ads.OnVideoShown.Subscribe(gates, [&gates] { gates.freemovechk = true; });
    ads.OnInterstitialClosed.Subscribe(gates, [&gates] { gates.add_displaychk = true; });
    ads.OnFreeCoinEarned.Subscribe(ads, [] {
        WorldMapUI& map = WorldMapUI::Instance();
        map.VideoRewardResultSetting();
        map.FreeVideoRewardResult();
    });
}

} // namespace vessimor
