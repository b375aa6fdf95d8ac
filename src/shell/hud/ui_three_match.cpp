/*
 * Passes the match's calls on to the HUD's widgets and plays the move counter's own effects.
 * UI_Init puts the screen back to its state for a new stage; score, moves and goals then come in
 * through the methods here and go on to the gauge, the move label and the goal panel. The buttons
 * work the other way round: pause, skip and the cheats look at the match or change it, and pause
 * pushes a popup.
 */
#include "shell/hud/ui_three_match.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "meta/rewards/reward_box.h"
#include "meta/rewards/ui_ad_present.h"
#include "pieces/abilities/ability_manager.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/hud/cash_item_bar.h"
#include "shell/hud/goal_panel.h"
#include "shell/hud/hud_captions.h"
#include "shell/hud/score_gauge.h"
#include "shell/popup/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr float kMovesSize = 76;
constexpr Color kMovesOutline = Rgb(0x48140A);
constexpr float kMovesPopSeconds = 0.1F;
constexpr float kCountUpSeconds = 0.3F;

TextStyle MovesStyle(Color color, Color outline) {
    TextStyle style = OutlinedText(kMovesSize);
    style.color = color;
    style.outlineColor = outline;
    return style;
}

} // namespace

void UI_ThreeMatch::StartUI() {
    ThreeMatch_Obj->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    if (ThreeMatch_Obj) {
        TutorialManager::Instance().Tutorial_Stage_Init();
        ThreeMatch_Obj->SetActive(false);
    }
}

void UI_ThreeMatch::OnEnable() {
    // FitScreen lifts the lower bar by the banner's height under this same test, so the two have
    // to agree.
    if (!PlayerData().AdsFreeChk) {
        AdManager::ShowBanner(true);
    }
    FitScreen();
}

void UI_ThreeMatch::StartUI_Animation() const {
    MoveLabel->SetStyle(MovesStyle(kWhite, kMovesOutline));
}

bool UI_ThreeMatch::IsBusy() const {
    // A hidden screen reports false whatever its widgets are doing, so flights and an opening
    // present count only while the HUD is enabled.
    return IsActiveAndEnabled() && (m_CashItems->IsInFlight() || m_Goals->HasFlights() || ADRewardObj->IsOpening() ||
                                    TutorialManager::Instance().IsBusy());
}

void UI_ThreeMatch::UI_Init() {
    const int stage = MatchManager::Instance().m_StageIndex;
    // A count-up of extra moves still running from before would go on writing its own numbers into
    // the move label.
    StopAllRoutines();
    TutorialManager::Instance().Tutorial_Stage_Init();
    FitScreen();
    StartUI_Animation();
    ADRewardObj->Init();
    // Past the last recorded stage only the final digit is shown, so a stage ending in 7 reads S7.
    m_StageLabel->SetText(stage > GameData::kLastRecordedStage ? fmt::format("S{}", stage % 10)
                                                               : std::to_string(stage));
    m_CashItems->ResetForStage(stage);
    JellyMon_Select(false);
    SetSkipButtonState(false);
}

void UI_ThreeMatch::ScoreUIInit() {
    m_Score->ScoreUIInit(MatchManager::Instance().m_CSD);
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    // This can only turn the flag off: an init call with score 0 clears it, and any other call
    // leaves it as it was. It is settled before the gauge gets the score.
    m_Score->StarGaugeSetting = m_Score->StarGaugeSetting && (!init || score != 0);
    m_Score->ScoreUpdate(score);
}

// The label swells to 1.5 and shrinks back in 0.1 seconds each, and the new number appears only
// after both, 0.2 seconds in. It is the number passed in, even if the match has changed its own by
// then.
void UI_ThreeMatch::MoveLimitSetting(int moves) {
    Node& label = MoveLabel->GetNode();
    Sequence(label)
        .Append(TweenScale(label, 1.5F, kMovesPopSeconds))
        .Append(TweenScale(label, 1, kMovesPopSeconds))
        .OnComplete([this, moves] { MoveLabel->SetText(std::to_string(moves)); })
        .Play();
}

void UI_ThreeMatch::ADMoveLimitSetting(int from, int add, Action done) {
    StartRoutine(CO_ADMoveLimitSetting(from, add, std::move(done)));
}

Routine UI_ThreeMatch::CO_ADMoveLimitSetting(int from, int add, Action done) {
    // Each added move has its sound and its swell before its number shows: from 3 with 5 to add,
    // the label counts 4 to 8 in about 1.5 seconds. With nothing to add, done is called at once.
    for (int counted = 1; counted <= add; ++counted) {
        SoundManager::Instance().PlayEffect("move_make");
        co_await TweenScale(MoveLabel->GetNode(), 1.3F, kCountUpSeconds).Play();
        MoveLabel->GetNode().SetScale(1);
        MoveLabel->SetText(std::to_string(from + counted));
    }
    done();
    // A move may have been made meanwhile.
    MoveLabel->SetText(std::to_string(MatchManager::Instance().m_CSD.limit_Move));
}

void UI_ThreeMatch::MoveWarning() {
    ShowMoveWarning(*m_Captions);
    // The red stays until StartUI_Animation sets the white style again, which UI_Init does for
    // each stage.
    MoveLabel->SetStyle(MovesStyle({1, 0, 0, 1}, kBlack));
    SoundManager::Instance().PlayBGM("movehurryup", true, true, 1);
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& goals, bool isScoreMission) {
    m_Goals->MissionInit(goals, isScoreMission);
}

void UI_ThreeMatch::MissionUpdate(int slot, const MissionInfo& goal) {
    m_Goals->MissionUpdate(slot, goal);
}

void UI_ThreeMatch::FlyToGoal(const GoalFlight& flight, Action arrived) {
    // A nonzero stele type takes the stele's own animation, which is given no goal; the ordinary
    // one gets the goal that stands at the flight's slot.
    if (flight.steleType != 0) {
        m_Goals->GetMissionItemAnim_Stele(flight, std::move(arrived));
    } else {
        m_Goals->GetMissionItemAnim(flight, MissionManager::Instance().List_MsInfo_UI.at(flight.slot),
                                    std::move(arrived));
    }
}

void UI_ThreeMatch::ShufflingText() {
    ShowShufflingCaption(*m_Captions);
}

void UI_ThreeMatch::BonusTime() {
    // In cheat mode the stage label is lent to the moves left when bonus time begins, and UI_Init
    // puts the stage number back.
    if (GameManager::Instance().isCheatModeOn) {
        m_StageLabel->SetText(std::to_string(MatchManager::Instance().m_CSD.limit_Move));
    }
    ShowBonusTimeCaption(*m_Captions);
}

void UI_ThreeMatch::SetSkipButtonState(bool shown) {
    _BonusTimeSkipObj->SetActive(shown);
}

void UI_ThreeMatch::JellyMon_Select(bool selected) {
    UI_Block->SetActive(selected);
    UI_JellyMonText->SetActive(selected);
}

void UI_ThreeMatch::CashItemUse(Board& cell) {
    m_CashItems->CashItemUse(cell);
}

int UI_ThreeMatch::CashUseCount() const {
    return m_CashItems->UseCount();
}

void UI_ThreeMatch::VisibleAdRewardBox() {
    ADRewardObj->AppearADRewardBox();
}

void UI_ThreeMatch::RestartRewardBox() {
    m_Balloon->ReStart();
}

void UI_ThreeMatch::CloseRewardBox() {
    m_Balloon->Close();
}

void UI_ThreeMatch::PauseClick() {
    const MatchManager& match = MatchManager::Instance();
    Popup_Manager& popups = Popup_Manager::Instance();
    // A tap counts only with no popup open and the match either waiting or already cleared; during
    // any other step it is ignored.
    if (!popups.IsAnyOpen() && (match.m_StepType == StepType::Wait || match.m_MatchState == MatchState::GameClear)) {
        popups.Popup_Push(Popup::Pause);
    }
}

void UI_ThreeMatch::SkipClick() {
    // Hidden first, so that a second tap cannot ask for the skip again.
    SetSkipButtonState(false);
    MatchManager::Instance().SkipBonusTime();
}

void UI_ThreeMatch::setCheatClearClick() {
    MatchManager& match = MatchManager::Instance();
    const Cells plain = match.GetItemBoards(ItemType::Normal);
    // The first two plain pieces become the swapped pair for the ability call below, so with fewer
    // than two, or while the match is busy, nothing happens.
    if (!match.IsWaitingForMove() || plain.size() < 2) {
        return;
    }
    for (const Ref<Board>& cell : match.m_ListBoard) {
        cell->PanelDestroy(PanelType::Ring);
    }
    // The rings have just been destroyed on every cell, so the list shared by all boards is
    // emptied with them.
    Board::m_ListRingPanel->clear();
    Item::Swap_A = plain[0]->m_Item;
    Item::Swap_B = plain[1]->m_Item;
    AbilityManager::Instance().Ability_Cheat();
}

void UI_ThreeMatch::setCheatGameclearClick() {
    MatchManager& match = MatchManager::Instance();
    // Set before the state changes, so the three-star score is in place when the match enters
    // GameClear. It replaces even a higher score.
    match.GameScore = static_cast<int>(match.m_CSD.scoreStar3);
    match.SetMatchState(MatchState::GameClear);
}

} // namespace vessimor
