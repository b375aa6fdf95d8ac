/*
 * Shows a stage's goals on a band before play, with a character and an offer of extra moves for
 * watching an ad. MissioninfoSetting fills the band, and a tap or the back button sends it down.
 * When it has slid out, its callback closes the popup and hands over to the match. An ad that was
 * watched to its reward adds the moves and then sends the band away as a tap would.
 */
#include "shell/stage/mission_pop.h"

#include "core/object_pool.h"
#include "data/content_bundles.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/characters.h"
#include "shell/hud/goal_panel.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/goal_row.h"
#include "ui/ui_button.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kCaptionText = 43;
constexpr int kExtraMovesText = 1010;
constexpr int kTapToStartText = 1011;
// Both the button's text and the moves granted use this number, so what is promised is what is
// given.
constexpr int _ADMoveCount = 3;
constexpr const char* kAdLocation = "AddMoveAD";
constexpr float kGoalsX = 92;

} // namespace

void MissionPop::Build() {
    auto& slide = GetNode().Add<Banner_Pop>();
    // Play is handed over here and not on the tap, so the match waits until the band is gone.
    slide.onSlidOut = [this] { Mission_Pop(); };
    Node& body = slide.BuildBody();
    AddButton(body, "start", {0, 0}, kCanvasSize, [this] { Click_MissionPop(); }).GetNode().Add<UIStretch>();

    AddImage(body, "Band", "hud/banner", {0, 40}).GetNode().Add<UIStretch>(Vec2{1, 0}, Vec2{80, 320});
    AddRibbon(body, Localized(kGoalsText), {kGoalsX, 200}, 400);
    AddLabel(body, "Caption", Localized(kCaptionText), BodyText(26), {kGoalsX, 112}, 420);
    AddImage(body, "Card", "theme/card", {kGoalsX, 0}, Vec2{424, 150});
    missionmenu = MissionMenu::Build(body, {kGoalsX, 2}, 1.1F);
    // The score shares its place with the goal row, so only one of the two may be filled.
    missionscore = AddLabel(body, "Score", "", GoldText(54), {kGoalsX, 2}, 380);
    _CharAnchor = body.AddChild("Character", {-218, -112});

    Breathe(AddLabel(body, "Hint", Localized(kTapToStartText), OutlinedText(32), {0, -170}, 560).GetNode());
    _AdObj = AddIconTextButton(body, "extra_moves", "theme/icon_video",
                               Localized(kExtraMovesText, std::to_string(_ADMoveCount)), Paint::Blue, {0, -290},
                               [this] { Click_MoveAdd_AD(); }, {330, 92})
                 .GetNode();
}

void MissionPop::MissioninfoSetting(const Stage& stage, std::string_view characterName) {
    if (characterName.empty()) {
        characterName = DecorRandom().Range(0, 2) == 0 ? kGrandfather : kWoman;
    }
    // The previous character goes back to the pool before its reference is overwritten, or it
    // would stay on the band.
    RestoreCharacter();
    // A character without data is left out, and the band comes with an empty anchor.
    if (ContentBundles::GetCharacterData(std::string(characterName)) != nullptr) {
        const Mood mood = characterName == kWoman ? Mood::Wave : Mood::Talk;
        m_Character = TakeCharacter(*_CharAnchor, characterName, mood, {0, 0}, 0.86F).GetNode();
    }

    const std::vector<MissionInfo> goals = MissionManager::MissionCopy(stage);
    const bool byScore = stage.missionType == MissionType::Score && !goals.empty();
    // Both are emptied first, so that nothing of an earlier stage remains, whichever kind of goal
    // follows.
    missionscore->SetText("");
    missionmenu->MissionListSetting({});
    // A stage without goals ends here, with the ad button left as it was and the panel's animation
    // not started.
    if (goals.empty()) {
        LogWarning("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    if (byScore) {
        missionscore->SetText(GoalPanel::ScoreLine(goals.front().count));
    } else {
        missionmenu->MissionListSetting(goals);
    }
    // Closing the band disables this button and a reward hides it, so both are undone for the next
    // stage.
    _AdObj->SetActive(true);
    _AdObj->Get<UIButton>().SetInteractable(true);
    UI_ThreeMatch::Instance().StartUI_Animation();
}

// Hides the ad button at once, but only if the band stands still, since Click_MissionPop does
// nothing while it moves.
void MissionPop::BackButtonClick() {
    if (!GetNode().Get<Banner_Pop>().IsMoving()) {
        _AdObj->SetActive(false);
    }
    Click_MissionPop();
}

// Only once the band is fully down; a notice over it goes with it.
void MissionPop::Click_MissionPop() const {
    if (auto& slide = GetNode().Get<Banner_Pop>(); !slide.IsMoving()) {
        // Disabled before the slide, so no ad can be started from a band that is leaving.
        _AdObj->Get<UIButton>().SetInteractable(false);
        slide.MoveToBottom();
        if (Popup_Manager& popups = Popup_Manager::Instance(); popups.IsOpen(Popup::Notice)) {
            popups.Popup_Pop(popups.NodeOf(Popup::Notice));
        }
    }
}

// The answer comes through a callback, which tests its reference before use because the band may
// be gone by then. An ad without a reward changes nothing.
void MissionPop::Click_MoveAdd_AD() {
    AdManager::Instance().Ad_Show(
        [self = Ref<MissionPop>(this)](bool rewarded) {
            if (rewarded && self) {
                self->AddMoves();
            }
        },
        nullptr, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, kAdLocation);
}

// The reference is cleared as it is read, so a second call, such as OnDisable after a new setting,
// cannot return the same node twice.
void MissionPop::RestoreCharacter() {
    if (const Ref<Node> character = std::exchange(m_Character, nullptr)) {
        ObjectPool::Instance().Restore(*character);
    }
}

void MissionPop::AddMoves() const {
    _AdObj->SetActive(false);
    MissionManager::Instance().AD_MoveAddCnt(_ADMoveCount);
    Click_MissionPop();
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, kAdLocation);
}

// Runs once the band is out: the popup is closed first, and then the tutorial check and the
// panel's animation follow.
void MissionPop::Mission_Pop() const {
    GetNode().Get<Banner_Pop>().Popup_pop();
    MatchManager::Instance().TutorialCheck();
    UI_ThreeMatch::Instance().StartUI_Animation();
}

} // namespace vessimor
