/*
 * Sends a balloon across the board in some stages and pays a weighted random reward for a video.
 * ReStart draws whether and when it comes, OnUpdate launches it once the board is idle, and
 * PlayRewardBox picks the reward and starts the flight. A tap passes the reward to the message
 * popups through their static fields; accepting starts the video, whose callback pays. The chosen
 * reward stays in m_CurrentReward throughout, as hiding the balloon does not clear it.
 */
#include "meta/rewards/reward_box.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "meta/economy.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "shell/game_manager.h"
#include "shell/hud/cash_item_bar.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/message_pops.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kRewardText = 145;
constexpr int kBalloonText = 239;
constexpr int kBalloonInfoText = 240;

constexpr int kStartDelayMin = 30;
constexpr int kStartDelayMax = 120;
constexpr float kOffScreen = 650;
constexpr float kHeightRange = 100;
constexpr float kLegSeconds = 9;
constexpr float kLeavesAt = 14;

constexpr int kGoldRow = 0;
constexpr int kItemRow = 1;
constexpr int kMovesRow = 2;

// An item's picture is named after its number, from 1.
int ItemOf(std::string kind) {
    // Only the digits count: "item_02" becomes 2 and so index 1. A kind without digits gives -1,
    // which RewardResult turns away.
    std::erase_if(kind, [](char letter) { return letter < '0' || letter > '9'; });
    return ParseNumber<int>(kind).value_or(0) - 1;
}

// These fields are static and shared by the message popups, so they must be filled before a popup
// is pushed.
void SetUpMessage(int title, int notice, const FreeBox& reward) {
    OneButtonPopup::TitleIndex = title;
    OneButtonPopup::NoticeIndex = notice;
    OneButtonPopup::Count = reward.reward;
    OneButtonPopup::ImageName = RewardSprite(reward.kind);
}

} // namespace

RewardBox& RewardBox::Build(Node& parent) {
    auto& box = parent.AddChild("RewardBox").Add<RewardBox>();
    const UIButton& button = AddButton(box.GetNode(), "balloon", {0, 0}, {128, 192}, [&box] { box.OnCLickButton(); });
    Sway(AddImage(button.Face(), "Balloon", "hud/balloon").GetNode());
    AddTwinkles(button.Face(), {0, 0}, {140, 200});
    box.m_RewardBoxObj = button.GetNode();
    // Starts hidden. Close uses m_RewardBoxObj, so that has to be set first.
    box.Close();
    return box;
}

void RewardBox::ReStart() {
    // With Percentage at 7, the draws 0 to 6 bring a balloon.
    m_IsDue = DecorRandom().Range(0, 100) < Percentage;
    m_StartDelayTiem = static_cast<float>(DecorRandom().Range(kStartDelayMin, kStartDelayMax));
    ResetTime();
}

void RewardBox::OnUpdate() {
    if (!m_IsDue || MatchManager::Instance().Host.tutorial.IsTutorial()) {
        return;
    }
    // Time stands still during a tutorial and once no balloon is due. When the delay runs out in
    // the middle of a move, the balloon waits for the board to come to rest.
    m_Time += kStepSeconds;
    if (m_Time > m_StartDelayTiem && MatchManager::Instance().IsWaitingForMove()) {
        PlayRewardBox(false);
    }
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    m_IsDue = false;
    // An earlier flight has to be killed first, or its completion would hide the new balloon.
    ResetTime();
    ChooseCurrentReward(isMoveChoose);
    m_RewardBoxObj->SetActive(m_CurrentReward.has_value());
    const float startHeight = DecorRandom().Range(-kHeightRange, kHeightRange);
    const float endHeight = DecorRandom().Range(-kHeightRange, kHeightRange);
    GetNode().SetLocalXY({kOffScreen, startHeight});
    // The first leg runs from 0 to 9 seconds and ends at the centre, halfway between the two
    // heights: 40 and -20 meet at 10. The second starts at 14, so the balloon hangs there for 5
    // seconds, and has left by 23.
    m_Sequence = Sequence(*this)
                     .Append(TweenLocalMove(GetNode(), {0, (startHeight + endHeight) / 2, 0}, kLegSeconds))
                     .Insert(kLeavesAt, TweenLocalMove(GetNode(), {-kOffScreen, endHeight, 0}, kLegSeconds))
                     .OnComplete([this] { Close(); })
                     .Play();
    ReportAdEvent("adballoon_exposure");
}

// With no weight at all the last row is drawn.
void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
    const auto weight = isMoveChoose ? &FreeBox::rate2 : &FreeBox::rate1;
    int total = 0;
    for (const FreeBox& row : Tables().m_FreeBoxlist) {
        total += row.*weight;
    }
    int draw = RulesRandom().Range(0, total);
    for (const FreeBox& row : Tables().m_FreeBoxlist) {
        m_CurrentReward = row;
        // Each row takes its weight off the draw, and the row that brings it below zero wins. With
        // weights 50, 30 and 20, a draw of 60 goes to 10 and then to -20, which picks the second
        // row.
        draw -= row.*weight;
        if (draw < 0) {
            return;
        }
    }
}

void RewardBox::Close() {
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

// Close alone leaves the tween running; a fresh start needs both.
void RewardBox::ResetTime() {
    m_Sequence.Kill();
    Close();
}

// Only while the board waits, so that the offer never opens over the end of the stage.
void RewardBox::OnCLickButton() {
    if (!m_CurrentReward || !MatchManager::Instance().IsWaitingForMove()) {
        return;
    }
    SetUpMessage(kBalloonText, kBalloonInfoText, *m_CurrentReward);
    // The two-button message is given its video action through OneButtonPopup's field, just like
    // its texts and picture.
    OneButtonPopup::OKButtonAction = Action([this] { WatchVideo(*this, "adballoon", [this] { RewardResult(); }); });
    TwoButtonPopup::CloseButtonAction = Action([this] {
        // The declined video must not wait for the next message's button.
        OneButtonPopup::OKButtonAction = Action();
        Close();
    });
    Popup_Manager::Instance().Popup_Push(Popup::TwoButton);
    // Hidden at once, so the same balloon cannot be tapped again behind the message.
    Close();
}

void RewardBox::RewardResult() const {
    const FreeBox reward = m_CurrentReward.value_or(FreeBox{});
    if (reward.type == kMovesRow) {
        MissionManager::Instance().MoveAddCnt(reward.reward);
    } else if (const int item = ItemOf(reward.kind); reward.type == kItemRow && item >= 0 && item < kCashItemCount) {
        AddPaidItem(item, 1);
        UI_ThreeMatch::Instance().CashItems().Sparkle(item);
    } else if (reward.type == kGoldRow) {
        // The gold is already credited when the message opens; the message only reports it.
        AddGold(reward.reward);
        SetUpMessage(kRewardText, kNoText, reward);
        Popup_Manager::Instance().Popup_Push(Popup::OneButton);
    }
}

} // namespace vessimor
