/*
 * Brings a stage into play and takes it out again. StartGame turns a bad record away before it
 * touches the board, then stops the old play, stores the record in m_CSD, resets the counters and
 * builds, centres and fills the board; each stage of that reads what the ones before it left. The
 * match then rests in PrepareGame until TutorialCheck moves it on to Booster, and Co_Boosters ends
 * by setting Playing. StopPlay is the common way back to rest, both before a new start and when a
 * game ends.
 */
#include "engine/match/match_manager.h"

#include "core/object_pool.h"
#include "engine/board/match_search.h"
#include "engine/board/refill_lines.h"
#include "engine/dressing/border.h"
#include "engine/goals/mission_manager.h"
#include "engine/items/item_manager.h"
#include "engine/match/recolour.h"
#include "engine/match/stage_check.h"
#include "engine/match_services.h"
#include "pieces/abilities/ability_manager.h"
#include "platform/log.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/sound_manager.h"

namespace vessimor {
namespace {

constexpr std::array<std::string_view, 3> kStageMusic = {"play_bgm1", "play_bgm2", "intro_bgm"};

// Shares its index with StartBoosters, so the order here has to stay cross, bomb, rainbow.
constexpr std::array kBoosterPieces = {ItemType::Line_C, ItemType::Bomb, ItemType::Rainbow};
constexpr Vec3 kBoosterOrigin{0, 3, -2};
constexpr float kBoosterFlightSeconds = 0.8F;
constexpr float kBoosterScale = 2;

// The two scale tweens run one after the other, up to 2 in the first 0.4 seconds and back to 1 in
// the next 0.4, while the move inserted at 0 runs beside them for the full 0.8. The target keeps
// the origin's z, so the piece stays at depth -2 for the whole flight.
void FlyIn(Node& piece, const Board& cell) {
    constexpr float kHalf = kBoosterFlightSeconds / 2;
    piece.SetPosition(kBoosterOrigin);
    Sequence(piece)
        .Append(TweenScale(piece, kBoosterScale, kHalf).SetEase(Ease::OutCubic))
        .Append(TweenScale(piece, 1, kHalf).SetEase(Ease::InCubic))
        .Insert(
            0,
            TweenMove(piece, {Vec2(cell.GetBoardPos()), kBoosterOrigin.z}, kBoosterFlightSeconds).SetEase(Ease::Linear))
        .Play();
}

} // namespace

bool MatchManager::StartGame(int stage) {
    const std::optional<Stage> record = Host.screens.LoadStage(stage);
    if (!record) {
        LogError("stage {} cannot be played: there is no such stage", stage);
    }
    // The test on the left keeps an absent record from being dereferenced.
    return record && StartGame(stage, *record);
}

bool MatchManager::StartGame() {
    return StartGame(m_StageIndex);
}

// On false nothing has changed: the check comes before the first side effect, so a stage already
// in play goes on.
bool MatchManager::StartGame(int stage, const Stage& record) {
    if (const std::optional<std::string> reason = WhyUnplayable(record)) {
        LogError("stage {} cannot be played: {}", stage, *reason);
        return false;
    }
    Host.screens.ClearAdDisplay();
    // Running routines hold pieces and cells, as a slide does, so they are stopped before the pool
    // takes its objects back.
    StopPlay();
    Pool().Restore_All();
    GameField->SetActive(true);
    // The tune is drawn from DecorRandom and not from RulesRandom, so choosing it does not shift
    // the draws that decide play.
    SoundManager::Instance().PlayBGM(kStageMusic.at(DecorRandom().Range(0, static_cast<int>(kStageMusic.size()))), true,
                                     true, 1);

    m_StageIndex = stage;
    m_CSD = record;
    // Without gravity of its own a stage gets freshly made directions in place of whatever the
    // record held. That is why WhyUnplayable looks at feed sides only when isUseGravity is set.
    if (!m_CSD.isUseGravity) {
        m_CSD.DropDirs.clear();
        m_CSD.CreateGravity();
    }
    // Reads the colours out of m_CSD, so it has to follow the assignment above.
    ResetCounters();
    ItemManager::Instance().Init();
    Host.hud.UI_Init();
    Host.hud.ScoreUpdate(0, true);
    MissionManager::Instance().MissionSetting();

    BuildCells();
    CenterBoard();
    ItemManager::Instance().Init_ObjectPool_Item();
    RegenMatches();

    // The dialog answers with TutorialCheck on a later step, so BoosterOnOff is filled before the
    // match can leave PrepareGame.
    Host.screens.ShowGoals(m_CSD);
    Host.hud.RestartRewardBox();
    Host.reports.StageBegan(stage, WasNeverCleared());
    // Taking the boosters also forgets the choice, so it waits until the stage has really started;
    // a refused stage leaves them chosen.
    BoosterOnOff = Host.screens.TakeBoosters();
    return true;
}

void MatchManager::StopPlay() {
    StopAllRoutines();
    AbilityManager::Instance().StopAllAbility();
    MissionManager::Instance().StopAllRoutines();
    m_Hint.Stop();
    m_Focus.Stop();
    Item::ResetSwipe();
    m_Step = nullptr;
    m_StepType = StepType::Wait;
    // With the step back at Wait, it is this state that makes IsWaitingForMove false and so keeps
    // swaps out until play begins.
    m_MatchState = MatchState::PrepareGame;
    m_TouchState = TouchState::Switching;
}

void MatchManager::ResetCounters() {
    // Tweens are killed first, so that none of them goes on changing a step after it has been
    // reset.
    for (const auto& [type, step] : m_DicStep) {
        KillTweens(*step);
        step->Step_Init();
    }
    BaseStep::isItemStep = false;
    ClearStop = SpecialEffect = false;
    GameScore = CountineFail = 0;
    ComboCnt = 1;

    // Flag i stands for the colour with value i + 1: flags 0 and 3 give the colours 1 and 4.
    // WhyUnplayable has refused a record with no flag set, so the list does not end up empty.
    m_AppearColor.clear();
    for (int i = 0; i < MatchDefine::MaxColor; ++i) {
        if (m_CSD.appearColor[i]) {
            m_AppearColor.push_back(static_cast<ColorType>(i + 1));
        }
    }
    m_CrazyColorProb = 0;
}

void MatchManager::BuildCells() {
    for (int index = 0; index < kCellCount; ++index) {
        // Cells are numbered row by row. If MaxX were 9, index 20 would be x 2, y 2.
        m_ListBoard[index]->Init(index % MatchDefine::MaxX, index / MatchDefine::MaxX, m_CSD);
    }
    // Emptied before the layers go on, so nothing from the previous stage is left among what this
    // one adds.
    Board::ClearRegistries();
    Board::List_Seed->clear();

    PerCell<bool> tiles{};
    for (const Ref<Board>& cell : m_ListBoard) {
        for (const PanelData& layer : m_CSD.panels[cell->Index()].listinfo) {
            cell->AddPanel(layer);
        }
        // Asked only after the cell has all its layers, since the default panel is one of them.
        tiles[cell->Index()] = static_cast<bool>(cell->m_DefaultPanel);
    }
    m_Border->SetBorderMesh(tiles);
    m_ListDropStart = FindDropStarts(m_ListBoard);
    m_ListDropHead = FindDropHeads(m_ListBoard);
}

void MatchManager::RegenMatches() {
    for (const Ref<Board>& cell : m_ListBoard) {
        const ItemType type = m_CSD.items[cell->Index()];
        // A fish is generated even in a cell that does not count as empty.
        if (cell->IsNowItemEmpty() || type == ItemType::Fish) {
            cell->GenItem(type, m_CSD.colors[cell->Index()]);
        }
        // A match that the stage was drawn with bursts as play begins.
        cell->m_MatchingCheck = true;
    }
    // Matches are removed first, because recolouring can take away the last move. Only then is the
    // board tested for a move and, if it has none, reshuffled. Giving up is merely noted here;
    // TutorialCheck acts on it once the goals are closed.
    RemoveOpeningMatches(m_ListBoard, m_CSD);
    if (ShufflingCheck(m_ListBoard) && !Reshuffle(m_ListBoard)) {
        MissionManager::Instance().m_FailType = FailType::ShufflingOver;
    }
}

void MatchManager::CenterBoard() {
    // The corners start crossed over, so the first cell that is not a gap replaces both.
    IVec2 first{MatchDefine::MaxX - 1, MatchDefine::MaxY - 1};
    IVec2 last{0, 0};
    for (const Ref<Board>& cell : m_ListBoard) {
        if (!cell->IsGap()) {
            first = {std::min(first.x, cell->X), std::min(first.y, cell->Y)};
            last = {std::max(last.x, cell->X), std::max(last.y, cell->Y)};
        }
    }
    // The min and max matter only for a board that is all gaps: the corners are then still
    // crossed, and both counts come out as 0 instead of a whole board's height.
    TopEmptyCnt = std::min(first.y, last.y);
    BottomEmptyCnt = MatchDefine::MaxY - 1 - std::max(first.y, last.y);

    // Half the sum of the outer cells is the middle: columns 1 to 7 give 8 / 2 = 4. The field is
    // moved left by that much but up by middle.y, because rows count downwards.
    const Vec2 middle = Vec2(first + last) * MatchDefine::BoardWidth / 2.0F;
    const float height = (Host.hud.Top_Point() + Host.hud.Bottom_Point()) / 2 - kBoardSag;
    GameField->SetPosition({-middle.x, height + middle.y, 0});
}

void MatchManager::TutorialCheck() {
    // A call that arrives after the match has moved on, or after FirstGameEnd has hidden the
    // board, does nothing.
    if (m_MatchState != MatchState::PrepareGame || !GameField->IsActive()) {
        return;
    }
    if (MissionManager::Instance().m_FailType == FailType::ShufflingOver) {
        FailByShuffling();
        return;
    }
    Board::List_Seed->clear();
    Host.tutorial.StartStageTutorial(m_StageIndex);
    SetMatchState(MatchState::Booster);
}

Routine MatchManager::Co_Boosters() {
    // The choice is emptied as it is read, so a second run would place nothing.
    const StartBoosters chosen = std::exchange(BoosterOnOff, {});
    const int wanted = static_cast<int>(std::ranges::count(chosen, true));
    const Cells cells = wanted > 0 ? GetNormalItemBoards(wanted) : Cells{};
    std::vector<Ref<Item>> flying;
    // Two indices are at work: i walks the choices and flying.size() the cells. A cross and a
    // rainbow, i = 0 and 2, go to cells 0 and 1. When there are fewer cells than choices, the
    // later boosters are dropped.
    for (std::size_t i = 0; i < chosen.size() && flying.size() < cells.size(); ++i) {
        if (chosen[i]) {
            Board& cell = *cells[flying.size()];
            FlyIn(flying.emplace_back(cell.CreateItem(kBoosterPieces[i], cell.m_Item->m_Color))->GetNode(), cell);
        }
    }
    if (!flying.empty()) {
        PlaySound("blockchange");
        co_await Seconds(kBoosterFlightSeconds);
        PlaySound("tm");
    }
    for (const Ref<Item>& piece : flying) {
        // The flying piece is only for show. On landing the cell generates its own piece of the
        // same type and colour, and the flyer is destroyed after its values have been read.
        piece->m_Board->GenItem(piece->m_ItemType, piece->m_Color);
        Effects().ItemChangeEffect(piece->m_Board->GetBoardPos());
        piece->Destroy();
    }
    // Reached without any wait when no booster was chosen.
    SetMatchState(MatchState::Playing);
}

void MatchManager::FirstGameEnd() {
    StopPlay();
    for (const Ref<Board>& cell : m_ListBoard) {
        cell->CancelAllCalls();
    }
    GameField->SetActive(false);
}

void MatchManager::EndGame() {
    FirstGameEnd();
    Host.screens.ShowWorldMap();
}

} // namespace vessimor
