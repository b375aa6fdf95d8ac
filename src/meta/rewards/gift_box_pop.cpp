/*
 * Wraps the advert gift box in a dialog that restarts the box whenever it is initialised and, when
 * skipped, lets a running match go on.
 */
#include "meta/rewards/gift_box_pop.h"

#include "engine/match/match_manager.h"
#include "meta/rewards/ui_ad_present.h"
#include "shell/game_manager.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

namespace vessimor {
namespace {

constexpr int kFreeText = 1118;

} // namespace

void GiftBoxPop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kFreeText), {440, 380});
    AddRays(view.body, {0, 0}, 260);
    m_Gift = UI_ADPresent::Build(view.body, {0, 0}, UI_ThreeMatch::Instance().MatchCamera());
}

void GiftBoxPop::Init() {
    m_Gift->Init();
    m_Gift->AppearADRewardBox();
}

void GiftBoxPop::OnClickSkip() const {
    Popup_Manager::Instance().Popup_Pop(GetNode());
    // The same dialog can close outside a stage, where there is no match to return to play.
    if (GameManager::Instance().IsInStage()) {
        MatchManager::Instance().SetMatchState(MatchState::Playing);
    }
}

} // namespace vessimor
