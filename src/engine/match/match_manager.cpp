/*
 * Holds the board's cells and runs the stage on two levels. SetMatchState() chooses the phase,
 * such as playing, shuffling or bonus time, and starts what belongs to it; SetStep() chooses the
 * step within a turn, which OnUpdate() then drives. The other methods pick cells, show hints and
 * keep score and combo, where the phase decides what a burst counts for.
 */
#include "engine/match/match_manager.h"

#include "core/object_pool.h"
#include "engine/board/match_search.h"
#include "engine/dressing/border.h"
#include "engine/dressing/gravity_displayer.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/recolour.h"
#include "engine/match_services.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr float kShuffleSeconds = 0.5F;
// Earlier stages all fall straight down.
constexpr int kLastStageWithoutArrows = 50;
constexpr int kComboSounds = 4;
constexpr int kLeastReportedCombo = 4;

void ScalePlainPieces(const Cells& cells, float scale) {
    for (const Ref<Board>& cell : cells) {
        if (cell->Holds(ItemType::Normal)) {
            TweenScale(cell->m_Item->GetNode(), scale, kShuffleSeconds).Play();
        }
    }
}

} // namespace

MatchManager::MatchManager(const MatchHost& host, Node& field)
    : Host(host), GameField(field), m_Border(Border::Build(field)), m_DicStep(MakeSteps()) {
    const Template cell{std::string(ObjectPool::kCellName), [this](Node& node) { node.Add<Board>(*this).Build(); }};
    // GetBoard() looks a cell up by its CellIndex() in this list, so the cells must be neither
    // reordered nor removed later.
    for (int i = 0; i < kCellCount; ++i) {
        m_ListBoard.emplace_back(Pool().GetObject<Board>(cell, field));
    }
}

void MatchManager::OnUpdate() {
    if (m_Step) {
        m_Step->Step_Process();
    }
}

Cells MatchManager::GetItemBoards(ItemType type) const {
    Cells cells = m_ListBoard;
    std::erase_if(cells, [type](const Ref<Board>& cell) {
        return !cell->Holds(type) || !cell->IsPanelItemExist() || !cell->IsPanelItemBrust();
    });
    return cells;
}

Cells MatchManager::GetNormalItemBoards(int cnt) const {
    Cells cells = GetItemBoards(ItemType::Normal);
    std::erase_if(cells, [](const Ref<Board>& cell) { return !cell->IsItemSettled(); });
    // Shuffling before the cut makes the choice random. The minimum keeps resize() from adding
    // null cells when fewer were found than asked for.
    RulesRandom().Shuffle(cells);
    cells.resize(std::min<std::size_t>(cells.size(), cnt));
    return cells;
}

void MatchManager::SetStep(StepType step) {
    // Wait is the one step that leaves a hint or the focus pulsing.
    if (step != StepType::Wait) {
        m_Hint.Stop();
        m_Focus.Stop();
    }
    // Type and step are set before Step_Play(), which may itself call SetStep(); a write after
    // that call could undo the newer step.
    m_StepType = step;
    m_Step = m_DicStep.at(step).get();
    m_Step->Step_Play();
}

void MatchManager::PauseStep() {
    if (m_Step) {
        m_Step->Step_Pause();
    }
}

void MatchManager::ResumeMatching() {
    if (m_StepType != StepType::Matching) {
        SetStep(StepType::Matching);
    }
}

void MatchManager::SetMatchState(MatchState state) {
    // Stored first, because the code entered below may read the state or set the next one.
    m_MatchState = state;
    switch (state) {
    case MatchState::Playing: SetStep(StepType::Matching); break;
    case MatchState::Shuffling: StartRoutine(Co_Shuffling()); break;
    case MatchState::BonusTime: BeginBonusTime(); break;
    case MatchState::GameClear: EnterGameClear(); break;
    case MatchState::GameFail: EnterGameFail(); break;
    case MatchState::Booster: StartRoutine(Co_Boosters()); break;
    default: break;
    }
}

Routine MatchManager::Co_Shuffling() {
    Host.hud.ShufflingText();
    PlaySound("shuffle");
    // The jewels shrink to nothing before they are reshuffled, so the player does not see them
    // change. They grow back even when no move was found, and the fail follows after that.
    ScalePlainPieces(m_ListBoard, 0);
    co_await Seconds(kShuffleSeconds);
    const bool hasMove = Reshuffle(m_ListBoard);
    ScalePlainPieces(m_ListBoard, 1);
    co_await Seconds(kShuffleSeconds);
    if (hasMove) {
        SetMatchState(MatchState::Playing);
    } else {
        FailByShuffling();
    }
}

void MatchManager::FailByShuffling() {
    // The reason has to be in place before the step is set, since EnterGameFail() chooses its
    // dialog by it.
    MissionManager::Instance().m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

void MatchManager::HintOffer() {
    if (!m_Hint.IsShowing() && IsWaitingForMove()) {
        m_Hint.Show(GetHintBoard(m_ListBoard));
    }
}

void MatchManager::FocusShow() {
    Cells cells;
    for (const int index : m_CSD.focus) {
        cells.push_back(m_ListBoard.at(index));
    }
    m_Focus.Show(cells);
}

void MatchManager::ShowGravity() const {
    // Stage 51 is the first that can show the arrows.
    if (m_StageIndex > kLastStageWithoutArrows && ShowsDecoration()) {
        GravityDisplayer::PlayWave(m_ListDropHead);
    }
}

void MatchManager::ScoreTextShow(int score) {
    // What still bursts behind the dialog of a skipped bonus time must not change the result.
    if (score > 0 && !ClearStop) {
        // The goals hear of the gain before GameScore includes it.
        MissionManager::Instance().MissionApply({}, MissionType::Score, MissionKind::Score, score);
        GameScore += score;
        Host.hud.ScoreUpdate(GameScore, false);
    }
}

void MatchManager::ComboPlus(bool sound) {
    if (sound) {
        // The sound is chosen before the count goes up: a count of 1 plays combo1, and 4 or more
        // plays combo4.
        PlaySound(fmt::format("combo{}", std::min(ComboCnt, kComboSounds)));
    }
    if (m_MatchState == MatchState::BonusTime) {
        AddAppearColor();
    } else if (m_MatchState == MatchState::Playing) {
        ++ComboCnt;
    }
}

// More colours make the cascades of bonus time die down.
void MatchManager::AddAppearColor() {
    // Adds the lowest-numbered colour not yet in the list, one for each call: with 1, 2 and 4
    // present it is 3. Once the list holds them all, nothing changes.
    for (int value = 1; value <= MatchDefine::MaxColor; ++value) {
        if (const auto color = static_cast<ColorType>(value); std::ranges::count(m_AppearColor, color) == 0) {
            m_AppearColor.push_back(color);
            return;
        }
    }
}

void MatchManager::ComboText() {
    if (m_MatchState != MatchState::Playing) {
        return;
    }
    // The count starts at 1, so 4 is reached after three calls of ComboPlus().
    if (ComboCnt >= kLeastReportedCombo) {
        Host.reports.ComboReached(ComboCnt);
    }
    ComboCnt = 1;
}

} // namespace vessimor
