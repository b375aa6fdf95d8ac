/*
 * Carries a stage from the end of play to its result. Bonus time turns the moves left into
 * bursting pieces and ends in GameClear; SkipBonusTime() cuts it short and estimates a score from
 * the figures that BeginBonusTime() noted. EnterGameClear() and EnterGameFail() then open the
 * dialogs and update the stage's saved run of fails.
 */
#include "engine/match/match_manager.h"

#include "data/save/game_data.h"
#include "engine/goals/mission_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/sound_manager.h"

#include <cmath>

namespace vessimor {
namespace {

constexpr float kNoMovesPause = 1;
constexpr float kCaptionSeconds = 0.6F;
constexpr float kBonusBeat = 0.15F;
constexpr float kBonusPieceDelay = 0.1F;
constexpr int kBonusBombsInTen = 3;
constexpr float kMusicFadeSeconds = 0.5F;

// About what bonus time would have scored.
int SkipEstimate(int tiles, int moves) {
    constexpr int kPerTile = 10;
    constexpr int kPerMove = 310;
    constexpr int kPerCascade = 60;
    constexpr int kMostCascades = 3;
    if (moves <= 0) {
        return 0;
    }
    const int cascades = RulesRandom().Range(0, kMostCascades + 1);
    // With 81 tiles, 5 moves and 2 cascades this is 810 + 1550 + 120 + 87 = 2567. The last term is
    // 20 times the natural logarithm of 81, 87.9, cut to a whole number; the floor of 1 keeps the
    // logarithm defined for a count of 0.
    return kPerTile * tiles + kPerMove * moves + kPerCascade * cascades +
           static_cast<int>(kPerTile * cascades * std::log(std::max(tiles, 1)));
}

} // namespace

void MatchManager::BeginBonusTime() {
    // Noted before bonus time scores anything, so that a skip can start again from here.
    m_ClearNowScore = GameScore;
    m_ClearNowMoveCount = m_CSD.limit_Move;
    Host.reports.BonusTimeBegan(m_StageIndex, m_CSD.limit_Move);
    Host.hud.CloseRewardBox();
    Host.hud.SetSkipButtonState(true);
    m_BonusTime = StartRoutine(Co_BonusTime());
}

Routine MatchManager::Co_BonusTime() {
    int remain = m_CSD.limit_Move;
    if (remain > 0) {
        PlaySound("bonus_time");
        Host.hud.BonusTime();
    }
    co_await Seconds(remain > 0 ? kCaptionSeconds : kNoMovesPause);

    // Each plain jewel turned costs one move. With none at rest, bursting the special pieces may
    // make room for new ones; with no special piece either, the loop gives up and the remaining
    // moves go unused.
    while (remain > 0) {
        if (const Cells plain = GetNormalItemBoards(1); !plain.empty()) {
            Host.hud.MoveLimitSetting(--remain);
            StartRoutine(CreateBonusItem(plain.front()));
            co_await Seconds(kBonusBeat);
        } else if (GetSpecialItem() != nullptr) {
            co_await Co_AllBrustSpecialPiece();
        } else {
            break;
        }
    }
    // The last pieces made still stand on the board and have to burst before the stage counts as
    // cleared.
    co_await Co_AllBrustSpecialPiece();
    SetMatchState(MatchState::GameClear);
}

// Done within one beat, so the next cell is never the same and no burst begins before the last piece is made.
Routine MatchManager::CreateBonusItem(Ref<Board> cell) {
    PlaySound("move_make");
    Effects().ItemChangeEffect(cell->GetBoardPos());
    // Read before the piece is replaced. Colours count from 1 and sprites from 0, so colour 3
    // gives sprite 2.
    const ColorType look = cell->m_Item->m_Color;
    co_await Seconds(kBonusPieceDelay);
    const ItemType type = RulesRandom().Range(0, 10) < kBonusBombsInTen ? ItemType::BonusBomb : ItemType::BonusCross;
    // It has no colour to match by, but keeps the looks of the jewel it was.
    cell->GenItem(type, ColorType::None, {.score = true})->SetSprite(static_cast<int>(look) - 1);
}

Routine MatchManager::Co_AllBrustSpecialPiece() {
    // A round of bursts can leave or bring further special pieces, so the search starts over once
    // the step has come to Clear.
    while (GetSpecialItem() != nullptr) {
        while (Board* cell = GetSpecialItem()) {
            cell->Brust({.comboscore = true});
            // Without this, a Clear left from before would end the wait below at once, with the
            // bursts still going on.
            SetStep(StepType::Matching);
            co_await Seconds(kBonusBeat);
        }
        co_await Until([this] { return m_StepType == StepType::Clear; });
    }
}

Board* MatchManager::GetSpecialItem() const {
    const auto found = std::ranges::find_if(m_ListBoard, [](const Ref<Board>& cell) {
        return cell->IsNowItemBrust() && (IsSpecial(cell->m_Item->m_ItemType) || cell->Holds(ItemType::BonusCross) ||
                                          cell->Holds(ItemType::BonusBomb));
    });
    return found == m_ListBoard.end() ? nullptr : found->Get();
}

void MatchManager::SkipBonusTime() {
    // A call that comes after the stage has moved on is ignored, so GameClear is not entered a
    // second time from here.
    if (m_MatchState != MatchState::BonusTime) {
        return;
    }
    m_BonusTime.Stop();
    SetStep(StepType::Clear);
    const auto tiles = std::ranges::count_if(
        m_ListBoard, [](const Ref<Board>& cell) { return static_cast<bool>(cell->m_DefaultPanel); });
    // The estimate replaces what bonus time has scored so far instead of adding to it, so the
    // figure may also drop.
    GameScore = m_ClearNowScore + SkipEstimate(static_cast<int>(tiles), m_ClearNowMoveCount);
    Host.hud.ScoreUpdate(GameScore, false);
    SetMatchState(MatchState::GameClear);
}

void MatchManager::EnterGameClear() {
    Host.hud.SetSkipButtonState(false);
    SoundManager::Instance().StopBGM(true, kMusicFadeSeconds);
    // From here on ScoreTextShow() ignores gains, so late bursts leave the reported score alone.
    ClearStop = true;
    Host.screens.ShowStageClear();
    StageFailCount(false);
    Analytics_GameEnd(true);
}

void MatchManager::EnterGameFail() {
    switch (MissionManager::Instance().m_FailType) {
    case FailType::ShufflingOver: Host.screens.ShowGameOver(); break;
    case FailType::TimeBombOver: Host.screens.ShowContinue(MissionManager::kTimeBombContinue, CountineFail + 1); break;
    default:
        // The type is the number of earlier fails, capped at kLastMoveContinue; the second
        // argument counts this fail as well. The first fail passes 0 and 1.
        Host.screens.ShowContinue(std::min(CountineFail, MissionManager::kLastMoveContinue), CountineFail + 1);
        break;
    }
    ++CountineFail;
    StageFailCount(true);
}

bool MatchManager::WasNeverCleared() const {
    return GameData::SSD_GetData(m_StageIndex).TotalClearCnt == 0;
}

void MatchManager::StageFailCount(bool isfail) const {
    SSD record = GameData::SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? record.FailCount + 1 : 0;
    GameData::SSD_Save(m_StageIndex, record);
}

void MatchManager::Analytics_GameEnd(bool isClear) const {
    StageOutcome outcome{
        .stage = m_StageIndex, .cleared = isClear, .score = GameScore, .paidItemsUsed = Host.hud.CashUseCount()};
    GameData::SSD_TotalPlayCnt_Plus(m_StageIndex);
    if (isClear) {
        // The count is raised first and then compared, so 1 means that this clear was the first.
        outcome.firstClear = GameData::SSD_TotalClearCnt_Plus(m_StageIndex) == 1;
        // A clear is worth at least one star; with marks of 1000 and 2000, a score of 1500 gives
        // two.
        outcome.stars = 1 + (GameScore >= m_CSD.scoreStar2 ? 1 : 0) + (GameScore >= m_CSD.scoreStar3 ? 1 : 0);
    } else {
        GameData::SSD_TotalFailCnt_Plus(m_StageIndex);
    }
    Host.reports.StageEnded(outcome);
}

} // namespace vessimor
