/*
 * Books a won stage and then plays its result: stars fall one by one, gold counts up, new stars
 * fly to the reward box, and the buttons fade in. Init stores the result and the new frontier
 * before any animation, so the show only displays what is already saved. A tap on the background
 * stops the routines and jumps to the final state. Both ways finish in EndShow, which also asks
 * for the interstitial. The flags and m_StarsToFly are reset for each showing.
 */
#include "shell/stage/game_result_pop.h"

#include "engine/match/match_manager.h"
#include "meta/gold_bar.h"
#include "meta/map/stage_item_manager.h"
#include "meta/options/social_pops.h"
#include "meta/rewards/result_offers.h"
#include "meta/rewards/star_reward_box.h"
#include "platform/log.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/tween.h"
#include "services/ads/ad_manager.h"
#include "services/ads/native_ad.h"
#include "services/game_services/achievements.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/stage_routes.h"

#include <fmt/core.h>
#include <utility>

namespace vessimor {
namespace {

constexpr int kScoreText = 402;
constexpr float kFirstStarAfter = 0.5F;
constexpr float kStarFallSeconds = 0.25F;
constexpr float kBetweenStars = 0.25F;
// Two thirds of a second.
constexpr float kFlightSeconds = 1 / 1.5F;
constexpr float kButtonsAfter = 1;
constexpr float kButtonFadeSeconds = 1;
constexpr std::array kFireworkPauses{0.3F, 0.2F, 0.2F};

void ReportToGameServices(const StageResult& result) {
    GameManager& game = GameManager::Instance();
    const int score = result.nowscore;
    if (result.NewStars() > 0) {
        game.GPGS_AchivenmentCompare(AchievementType::Star, game.m_GameData.MyStar);
        game.GPGS_LeaderBoardUpdate(Leaderboard::Stars, game.m_GameData.MyStar);
    }
    // The star entries need new stars and the stage entries need nextplaychk, while the score
    // achievement is compared after every win. The stage index counts from 0, hence the + 1.
    if (const StageItemManager& list = StageItemManager::Instance(); list.nextplaychk) {
        game.GPGS_AchivenmentCompare(AchievementType::Stage, list.TotalnowStage + 1);
        game.GPGS_LeaderBoardUpdate(Leaderboard::Stage, list.TotalnowStage + 1);
    }
    game.GPGS_AchivenmentCompare(AchievementType::Score, score);
    if (score > game.m_GameData.MyBestScore) {
        game.GPGS_LeaderBoardUpdate(Leaderboard::BestScore, score);
    }
}

} // namespace

void GameResultPop::Init() {
    GameManager& game = GameManager::Instance();
    StageItemManager& list = StageItemManager::Instance();
    const MatchManager& match = MatchManager::Instance();
    game.m_restatchk = false;

    // Comes first, because the rest of Init and the whole show read m_Result.
    m_Result = RecordResult(game.m_GameData, match.m_StageIndex, match.m_CSD, match.GameScore, list.CurrentStage);
    list.rewardstar = m_Result.bestStarCnt;
    // New stars alone are not enough. Raising a stage from 1 star to 3 sets the flag, as does a
    // first star on a stage behind the frontier, but a first clear at the frontier itself does
    // not.
    if (m_Result.NewStars() > 0 && (m_Result.beforestarcnt > 0 || list.nowplaystage < list.TotalnowStage)) {
        list.stagestarchange = true;
    }
    NextStageSetting();
    ReportToGameServices(m_Result);

    titletxt->SetText(StageTitle(list.nowplaystage + 1));
    myscore->SetText(LabelText(
        [score = m_Result.nowscore] { return fmt::format("{} : {}", TextOf(kScoreText), WithThousands(score)); }));
    // Must run before the routine starts, as it hides the stars and sets the counters that the
    // routine then changes.
    ResetShow();
    StartRoutine(ResultStarAni());
    m_Offers->Init(m_Result.totalrewardgold > 0);
    AdManager::ShowBanner(false);
    _NativeAD->Init(AdMob_Manager::NativePanelType::GameResult, true);
    _NativeAD->SetButtonState(true);
    // When this returns true, the next call of AskForInterstitial is used up without an ad.
    rateck = Rate::OfferIfDue();
}

void GameResultPop::BgClickEvent() {
    // EndShow sets this flag, so taps after the end of the show do nothing.
    if (resultskipchk) {
        return;
    }
    SkipStars();
    truckgoldani->GetNode().SetActive(false);
    newscore->SetActive(m_Result.BestScorechk());
    EndShow();
}

void GameResultPop::SkipStars() {
    // The routines stop before the final values are set. One left running could still add gold,
    // lower m_StarsToFly or call EndShow a second time.
    StopAllRoutines();
    for (int star = 0; star < m_Result.starcnt; ++star) {
        const StarView& view = m_Stars.at(star);
        view.m_resultstar->SetActive(true);
        view.m_ResultRewardStar->SetActive(false);
        StopParticles(*view.effectstar);
    }
    firstskipchk = true;
    m_StarsToFly = 0;
    ShowChestCount();
    // Sets the full sum instead of adding to it, so it does not matter how many stars had already
    // paid out.
    ShowGold(m_Result.totalrewardgold);
    Pulse(*m_Body, 1.04F, 0.05F);
}

void GameResultPop::nextlevelclick() const {
    GetNode().Get<Parent_Pop>().MoveToBottom();
    if (!PlayerData().AdsFreeChk) {
        AdManager::ShowBanner(true);
    }
}

void GameResultPop::restartclick() {
    OfferReplay();
}

void GameResultPop::PlayExit() {
    StageItemManager& list = StageItemManager::Instance();
    // The flags are set before the dialog starts to move away.
    list.StageClearExit = true;
    list.playExitchk = true;
    GameManager::Instance().EndFirstPlay();
    if (AdGates::Instance().addisplaychk()) {
        AskForInterstitial();
    }
    GetNode().Get<Parent_Pop>().MoveToBottom();
}

// SetButtonState is called only when the covered state changes, not on every update. back() needs
// a list that is not empty.
void GameResultPop::OnUpdate() {
    // A press that is meant for a dialog above must not land on the ad.
    const bool covered = Popup_Manager::Instance().OpenDialogs().back() != Popup::GameResult;
    if (std::exchange(m_IsCovered, covered) != covered) {
        _NativeAD->SetButtonState(!covered);
    }
}

void GameResultPop::ResetShow() {
    resultskipchk = firstskipchk = m_IsCovered = RewardTruckPopchk = false;
    truckgoldani->GetNode().SetActive(false);
    m_StarsToFly = m_Result.NewStars();
    ShowChestCount();
    ShowGold(0);
    newscore->SetActive(false);
    m_Skip->GetNode().SetActive(true);
    for (const Ref<UIButton>& button : {restart, nextlevel}) {
        button->GetNode().SetActive(false);
    }
    for (int star = 0; star < kMostStars; ++star) {
        const StarView& view = m_Stars.at(star);
        view.m_resultstar->SetActive(false);
        view.m_ResultRewardStar->SetActive(false);
        view.rewardgoldtxt->SetText(std::to_string(m_Result.rewardstarlist.at(star)));
        // Gold is shown only at stars not earned before. With beforestarcnt 1, the first star
        // hides its amount and the other two show theirs.
        view.rewardgoldtxt->GetNode().Parent()->SetActive(star >= m_Result.beforestarcnt);
    }
}

// The frontier is stored ahead of the map's own advance, so that a run that ends here has lost nothing.
void GameResultPop::NextStageSetting() {
    // Without nextplaychk nothing moves on. When CheckLastStageItem returns true, the clear is
    // still flagged but no further frontier is stored.
    StageItemManager& list = StageItemManager::Instance();
    if (!list.nextplaychk) {
        return;
    }
    GameManager::Instance().newstageclear = true;
    if (!list.CheckLastStageItem()) {
        LogInfo("GameResultPop : {} {}", list.CurrentPart, list.CurrentStage + 1);
        list.StoreFrontier(list.CurrentStage + 1);
    }
}

// Three stars land about 0.75, 1.25 and 1.75 seconds after the start: half a second of waiting,
// then a quarter for each fall and each gap. Gold and effects come at the landing.
Routine GameResultPop::ResultStarAni() {
    co_await Seconds(kFirstStarAfter);
    for (int star = 0; star < m_Result.starcnt; ++star) {
        ResultStarNext(star);
        co_await Seconds(kStarFallSeconds);
        RewardGoldSetting(star);
        starEffect(star);
        if (star + 1 < m_Result.starcnt) {
            co_await Seconds(kBetweenStars);
        }
    }
    if (m_Result.BestScorechk()) {
        // Runs as a routine of its own, so the fireworks do not hold up the buttons.
        StartRoutine(BestScoreDisplay());
    }
    playbuttondisplay();
}

void GameResultPop::ResultStarNext(int star) const {
    Node& node = *m_Stars.at(star).m_resultstar;
    node.SetActive(true);
    // The star starts large and transparent, then shrinks and fades in over the same quarter
    // second, which looks like a fall onto the panel.
    node.SetScale(2.6F);
    node.SetAlpha(0);
    TweenScale(node, 1, kStarFallSeconds).SetEase(Ease::InCubic).Play();
    TweenAlpha(node, 1, kStarFallSeconds).Play();
}

void GameResultPop::RewardGoldSetting(int star) {
    // A star that pays nothing leaves the sum alone and skips the pulse.
    if (const int addgold = m_Result.rewardstarlist.at(star); addgold > 0) {
        ShowGold(nowgold + addgold);
        Pulse(*m_scaleani, 1.3F, 0.2F);
    }
}

void GameResultPop::starEffect(int star) {
    PlayParticles(*m_Stars.at(star).effectstar);
    SoundManager::Instance().PlayEffect(fmt::format("star{}", star + 1));
    Pulse(*m_Body, 1.04F, 0.05F);
    // Stars from earlier wins do not fly. With beforestarcnt 2, only the third star, index 2,
    // starts a flight.
    if (star >= m_Result.beforestarcnt) {
        StartRoutine(CO_RewardStarAni(star));
    }
}

Routine GameResultPop::CO_RewardStarAni(int star) {
    const Ref<Node> flier = m_Stars.at(star).m_ResultRewardStar;
    flier->SetActive(true);
    const Vec3 from = m_Stars.at(star).m_resultstar->Position();
    for (float share = 0; share < 1; share += kStepSeconds / kFlightSeconds) {
        // The end point is read again at each step, so the flight still arrives if the box moves
        // meanwhile.
        const Vec3 to = RewardStarEndPosObj->Position();
        const Vec3 bend{300, (from.y + to.y) / 2, from.z};
        // Three blends make a curve that is pulled towards `bend` without reaching it. At share
        // 0.5 the point is a quarter `from`, half `bend` and a quarter `to`.
        flier->SetPosition(Lerp(Lerp(from, bend, share), Lerp(bend, to, share), share));
        flier->SetScale(Lerp(1.5F, 0.5F, share));
        co_await NextStep();
    }
    flier->SetActive(false);
    // Counted down at the landing, so the box's number rises just as the star arrives.
    --m_StarsToFly;
    ShowChestCount();
    Pulse(_StarRewardBox->GetNode(), 1.2F);
}

Routine GameResultPop::BestScoreDisplay() {
    for (std::size_t firework = 0; firework < kFireworkPauses.size(); ++firework) {
        co_await Seconds(kFireworkPauses.at(firework));
        PlayParticles(*m_newscoreeffect.at(firework));
        SoundManager::Instance().PlayEffect("hiscore");
    }
    PopIn(*newscore);
}

Routine GameResultPop::ButtonDiaplay() {
    co_await Seconds(kButtonsAfter);
    EndShow();
}

void GameResultPop::EndShow() {
    // Set at once, not after the fade, so a tap while the buttons appear cannot start the skip.
    resultskipchk = true;
    m_Skip->GetNode().SetActive(false);
    for (const Ref<UIButton>& button : {restart, nextlevel}) {
        Node& node = button->GetNode();
        node.SetActive(true);
        node.SetAlpha(0);
        TweenAlpha(node, 1, kButtonFadeSeconds).SetEase(Ease::OutQuint).Play();
    }
    AskForInterstitial();
}

// Takes the new sum, not an increase, and keeps nowgold equal to what the label shows.
void GameResultPop::ShowGold(int gold) {
    nowgold = gold;
    rewardgold->SetText(fmt::format("+{}", gold));
}

// Holds back the stars still in flight. With MyRewardStar at 7 and two to fly it passes 5, then 6
// after the first landing, and nullopt once none is left.
void GameResultPop::ShowChestCount() const {
    _StarRewardBox->SetStarCountLabel(m_StarsToFly > 0 ? std::optional(PlayerData().MyRewardStar - m_StarsToFly)
                                                       : std::nullopt);
}

void GameResultPop::ShowBonus(int gold) {
    // The total grows along with the shown sum, so a later skip, which shows the total, does not
    // lose the bonus.
    m_Result.totalrewardgold += gold;
    ShowGold(nowgold + gold);
    Pulse(*m_scaleani, 1.3F, 0.2F);
    m_MoneyBar->AddMyGold(gold, gold == ResultOffers::AddFreeCoin_10 ? 2 : 15);
}

void GameResultPop::AskForInterstitial() {
    // The exchange clears the flag, so a rating offer holds back one request and the next goes
    // through.
    if (!std::exchange(rateck, false)) {
        AdGates::Instance().adddisplaysetting();
    }
}

} // namespace vessimor
