/*
 * Runs the stage editor: it reads a stage into CSD, shows it on cells and spawn toggles, and
 * writes changes back to the stage's file. The toggles hold their own state until ToggleBoxSave()
 * stores it, so saving, whole-stage edits and switching the spawn rows begin with that call.
 * Whole-stage edits work on a copy, write it and load the file again. Every write passes through
 * Write(), which guards a file that could not be read.
 */
#include "editor/editor_manager.h"

#include "data/data_manager.h"
#include "editor/grid/e_board.h"
#include "engine/match/stage_check.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scene/input/input.h"
#include "scene/world.h"
#include "ui/ui_button.h"

#include <algorithm>

namespace vessimor {
namespace {

// A DROP_DIR names the side that pieces come from.
constexpr auto kGravityKeys = std::to_array<std::pair<const char*, DROP_DIR>>(
    {{"Left", DROP_DIR::R}, {"Right", DROP_DIR::L}, {"Down", DROP_DIR::U}, {"Up", DROP_DIR::D}});

} // namespace

bool EditorManager::IsControlHeld() {
    return CurrentInput().IsKeyHeld("Left Ctrl");
}

EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < static_cast<int>(m_ListEBoard.size()) ? m_ListEBoard[index].Get() : nullptr;
}

void EditorManager::SetSelectComp(const Comp& entry) {
    m_SelectComp = entry;
    for (const Ref<EBoard>& cell : m_ListEBoard) {
        cell->Redraw();
    }
}

void EditorManager::OnCreate() {
    Instance = this;
    m_Session = EditorSession::Current->value_or(EditorSession{});
    m_View = BuildEditorView(*this);
}

void EditorManager::OnStart() {
    // The cells must exist before LoadStage(), which resets each of them.
    CreateCells();
    LoadStage(false);
}

void EditorManager::OnUpdate() {
    const Input& input = CurrentInput();
    // Each of these keys goes through EditWholeStage(), so it tries to write the file at once, not
    // only to change the view.
    if (input.KeyWentDown("O")) {
        Turn_180_Move();
    }
    if (input.KeyWentDown("P")) {
        Turn_90_Move();
    }
    if (input.KeyWentDown("Keypad 0")) {
        RemoveGravityAll();
    }
    for (const auto& [key, side] : kGravityKeys) {
        if (input.KeyWentDown(key)) {
            SetGravityAll(side);
        }
    }
}

void EditorManager::CreateCells() {
    for (int index = 0; index < kCellCount; ++index) {
        // Cells run row by row, with y falling: index MaxX is the first cell of the second row, at
        // (0, -1). Node names count from 1, indexes from 0.
        const IVec2 place{index % MatchDefine::MaxX, -(index / MatchDefine::MaxX)};
        Node& cell = m_View.EditorField->AddChild(fmt::format("EBoard_{}", index + 1), Vec2(place) * EBoard::kSize);
        m_ListEBoard.emplace_back(cell.Add<EBoard>(index));
    }
}

void EditorManager::LoadStage(bool isDropDirOff) {
    ReadRecord();
    // A record without drop directions gets them here, before the cells are reset.
    if (CSD.DropDirs.empty()) {
        CSD.CreateGravity();
    }
    for (const Ref<EBoard>& cell : m_ListEBoard) {
        cell->Reset(isDropDirOff);
    }
    ToggleBoxLoad();
    for (const std::string& warning : StageWarnings(CSD, m_Session.stage)) {
        LogError("{}", warning);
    }
}

void EditorManager::ReadRecord() {
    const std::string path = DataManager::StagePath(m_Session.stage, m_Session.set);
    const std::optional<std::string> text = ReadFile(path);
    // DataManager::LoadStage() is asked only when there is no file. A file that exists but cannot
    // be read leads to a blank stage instead.
    const std::optional<Stage> record =
        text ? DataManager::LoadStageFromText(m_Session.stage, *text) : DataManager::LoadStage(m_Session.stage);
    CSD = record.value_or(MakeDefaultStage());
    m_FileUnreadable = text && !record;
    // A record that loads leaves m_Status alone, so the "Saved" message of Write() survives the
    // reload that follows.
    if (m_FileUnreadable) {
        m_Status = fmt::format("{} cannot be read. This is a blank stage.", path);
    } else if (!record) {
        m_Status = "A new stage, not saved yet.";
    }
}

// A file that could not be read may still be worth mending by hand, so it is replaced only at a second press.
bool EditorManager::Write(const Stage& record, std::string_view button) {
    const std::string path = DataManager::StagePath(m_Session.stage, m_Session.set);
    // The exchange remembers this button and compares it with the one before. Save followed by
    // Save writes, but Save followed by New asks again. While the file is readable the exchange is
    // not reached.
    if (m_FileUnreadable && std::exchange(m_ButtonToConfirm, button) != button) {
        m_Status = fmt::format("{} cannot be read. Press {} again to replace it.", path, button);
        return false;
    }
    const bool saved = DataManager::SaveStage(m_Session.stage, record, m_Session.set, false);
    // A successful write ends the need to confirm, and a failed one keeps it.
    m_FileUnreadable = m_FileUnreadable && !saved;
    m_Status = fmt::format("{} {}", saved ? "Saved" : "Could not write", path);
    return saved;
}

void EditorManager::NewStage() {
    if (Write(MakeDefaultStage(), "New")) {
        LoadStage(false);
    }
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    // The toggles are stored before this step and filled again after it, so they show the record
    // as it is written.
    SettleGravity(CSD);
    ToggleBoxLoad();
    return Write(CSD, "Save");
}

void EditorManager::PlayGame() {
    // Forgetting the earlier press keeps Play from counting as the second press of Save.
    m_ButtonToConfirm.clear();
    if (!SaveStage()) {
        return;
    }
    // The stage is on disk by now, so an unfinished one can be saved although it cannot be played.
    if (const std::optional<std::string> reason = WhyUnplayable(CSD)) {
        m_Status = "Saved, but it cannot be played: " + *reason;
    } else {
        World::Current().LoadScene("Threematch");
    }
}

// The grid keeps the old record when the edited one cannot be saved.
void EditorManager::EditWholeStage(const std::function<void(Stage&)>& edit, bool isDropDirOff) {
    ToggleBoxSave();
    Stage edited = CSD;
    edit(edited);
    SettleGravity(edited);
    // With an unreadable file an edit is therefore refused each time, but it leaves "Save"
    // remembered, so one press of Save then writes the grid's record.
    m_ButtonToConfirm.clear();
    if (Write(edited, "Save")) {
        LoadStage(isDropDirOff);
    }
}

void EditorManager::RemoveGravityAll() {
    EditWholeStage([](Stage& stage) { stage.DropDirs.clear(); }, true);
}

void EditorManager::SetGravityAll(DROP_DIR side) {
    // Each cell's list is replaced by one that holds this side alone.
    EditWholeStage([side](Stage& stage) { std::ranges::fill(stage.DropDirs, std::vector{side}); });
}

void EditorManager::Turn_180_Move() {
    EditWholeStage(FlipStage);
}

void EditorManager::Turn_90_Move() {
    EditWholeStage(TurnStage);
}

void EditorManager::clickAllCheckToggle(TOGGLE_TYPE type) const {
    for (std::size_t row = 0; row < kSpawnKinds.size(); ++row) {
        for (const Ref<UIToggle>& toggle : m_View.spawnRows[row].lines) {
            // Rows of another type are set to the state they already have. Only rows of the given
            // type follow their "all" toggle.
            toggle->SetOn(kSpawnKinds[row].type == type ? m_View.spawnRows[row].all->IsOn() : toggle->IsOn());
        }
    }
}

void EditorManager::ShowSpawnRows(bool rows) {
    // The states are stored under the old setting of ToggleOn and read back under the new one.
    // Flipping it first would store them under the wrong setting.
    ToggleBoxSave();
    ToggleOn = !rows;
    ToggleBoxLoad();
}

void EditorManager::ToggleBoxLoad() {
    for (std::size_t row = 0; row < kSpawnKinds.size(); ++row) {
        const SpawnLine& line = LineOf(kSpawnKinds[row]);
        // The "all" toggle is derived from the line and not stored: it is on only when the line
        // equals kOpenSpawnLine.
        m_View.spawnRows[row].all->SetOn(line == kOpenSpawnLine);
        for (std::size_t i = 0; i < line.size(); ++i) {
            m_View.spawnRows[row].lines[i]->SetOn(line[i]);
        }
    }
}

void EditorManager::ToggleBoxSave() {
    for (std::size_t row = 0; row < kSpawnKinds.size(); ++row) {
        // Writes one flag for each toggle straight into the line, which must be at least as long
        // as the row of toggles.
        std::ranges::transform(m_View.spawnRows[row].lines, LineOf(kSpawnKinds[row]).begin(),
                               [](const Ref<UIToggle>& toggle) { return toggle->IsOn(); });
    }
}

std::string EditorManager::Title() const {
    // Set 0 is shown as A and set 2 as C.
    return fmt::format("Stage {} · {}", m_Session.stage, static_cast<char>('A' + m_Session.set));
}

std::string EditorManager::DescribeRules() const {
    std::string goals;
    for (const MissionInfo& goal : CSD.missionInfo) {
        goals += fmt::format("   {} [FFD45E]{}[-]", EnumName(goal.kind), goal.count);
    }
    // Each goal adds text of its own, so an empty string means no goals and reads "none". The
    // colours are the number of true flags in appearColor.
    return fmt::format("Goals:{}\n[FFD45E]{}[-] moves   [FFD45E]{}[-] colours   stars at {} / {} / {}",
                       goals.empty() ? " none" : goals, CSD.limit_Move, std::ranges::count(CSD.appearColor, true),
                       CSD.scoreStar1, CSD.scoreStar2, CSD.scoreStar3);
}

} // namespace vessimor
