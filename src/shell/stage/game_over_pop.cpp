/*
 * Shows the failed stage with a retry button and reports the lost game. Init runs at each showing:
 * it sets the title, sends the analytics and starts a short wait before asking the ad gates for an
 * ad. Retrying goes through OfferReplay, while the back button gives the stage up and slides the
 * dialog out.
 */
#include "shell/stage/game_over_pop.h"

#include "engine/match/match_manager.h"
#include "meta/map/stage_item_manager.h"
#include "shell/ad_gates.h"
#include "shell/characters.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/stage/stage_routes.h"

namespace vessimor {
namespace {

constexpr int kFailedText = 40;
constexpr int kRetryText = 41;
constexpr float kAdDelaySeconds = 0.4F;

} // namespace

void GameOverPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, "", {560, 660});
    title = view.title;
    AddImage(view.body, "Scene", "theme/slot_dark", {0, 70}, Vec2{480, 350});
    for (const Vec2 place : {Vec2{-150, 190}, Vec2{156, 168}}) {
        UISprite& cloud = AddImage(view.body, "Cloud", "backdrop/cloud_1", place, Vec2{150, 70});
        cloud.SetColor(Rgb(0xA9B0DC));
        // The last argument depends on the height, 1.875 for the cloud at 190 and 1.82 for the one
        // at 168, so the two do not bob in step.
        Bob(cloud.GetNode(), 6, 1.4F + place.y / 400);
    }
    AddCharacter(view.body, kGrandfather, Mood::Sad, {-88, -86}, 0.76F);
    AddCharacter(view.body, kWoman, Mood::Sad, {92, -86}, 0.76F);
    AddParagraph(view.body, "Info", Localized(kFailedText), BodyText(32), {0, -180}, {480, 120});
    UIButton& retry = AddIconTextButton(view.body, "retry", "theme/icon_retry", Localized(kRetryText), Paint::Green,
                                        view.foot, replayclick, {360, 104});
    Breathe(retry.GetNode());
}

void GameOverPop::Init() {
    title->SetText(StageTitle(StageItemManager::Instance().nowplaystage + 1));
    MatchManager::Instance().Analytics_GameEnd(false);
    playbuttondisplay();
}

void GameOverPop::replayclick() {
    OfferReplay();
}

// Asks the gates at once, without the delay that Init's request has.
void GameOverPop::GameoverExit() const {
    GiveUpStage();
    AdGates::Instance().adddisplaysetting();
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

// Touches no member, which lets it be static.
Routine GameOverPop::Co_Interstitial() {
    co_await Seconds(kAdDelaySeconds);
    AdGates::Instance().adddisplaysetting();
}

} // namespace vessimor
