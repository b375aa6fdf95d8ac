/*
 * Keeps the open dialogs as a stack of numbers and builds the node of each when it is first asked
 * for. A push passes through Stack, which refuses a dialog that is already open, then waits in
 * displaypop with touch switched off, and ends in Show. Close takes the entry off the stack before
 * it hides the node and tells the dialogs concerned. Every change of the stack ends in Relayer,
 * which deals out the drawing depths and places the shade, while OnUpdate fades that shade and
 * reads the back key.
 */
#include "shell/popup/popup_manager.h"

#include "core/object_pool.h"
#include "engine/match/match_manager.h"
#include "meta/garage/car_port_manager.h"
#include "platform/log.h"
#include "presentation/sound/sound_manager.h"
#include "scene/input/input.h"
#include "services/sheets/sandbox_sheets.h"
#include "shell/ad_gates.h"
#include "shell/game_manager.h"
#include "shell/popup/loading.h"
#include "shell/popup/slide_drivers.h"
#include "shell/tutorial/tutorial_manager.h"
#include "ui/layout.h"
#include "ui/theme.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr float kParentPauseSeconds = 0.2F;
constexpr float kFadeSeconds = 0.2F;
// Leaves a dialog a few depths of its own.
constexpr int kDepthPerDialog = 10;

const PopupRow& RowOf(Popup index) {
    const PopupRow* row = FindPopupRow(index);
    if (row == nullptr) {
        throw std::runtime_error(fmt::format("there is no dialog {}", static_cast<int>(index)));
    }
    return *row;
}

// While the match waits for a move, back offers to skip a running tutorial and otherwise pauses. A
// cleared stage can be paused too; in any other step the key does nothing.
void PressBackInStage() {
    const MatchManager& match = MatchManager::Instance();
    if (match.m_StepType == StepType::Wait && TutorialManager::Instance().IsTutorial()) {
        TutorialManager::Instance().StartTutorialSkip();
    } else if (match.m_StepType == StepType::Wait || match.m_MatchState == MatchState::GameClear) {
        Popup_Manager::Instance().Popup_Push(Popup::Pause);
    }
}

// Bonus time, a stage already won or lost, and a tutorial are left to run on without the pause
// dialog.
bool StagePausesOnResume() {
    const MatchState state = MatchManager::Instance().m_MatchState;
    return state != MatchState::BonusTime && state != MatchState::BonusTimeSkip && state != MatchState::GameClear &&
           state != MatchState::GameFail && !TutorialManager::Instance().IsTutorial();
}

} // namespace

Popup_Manager& Popup_Manager::Build(Node& canvas) {
    auto& manager = canvas.AddChild("Popup_Manager").Add<Popup_Manager>();
    manager.popup_bg = AddPanel(manager.GetNode(), "Background", kFirstDepth - 1).GetNode();
    AddDimmer(*manager.popup_bg);
    // With no dialog open this hides the shade, which must exist by now.
    manager.Relayer();
    return manager;
}

void Popup_Manager::Popup_Push() {
    if (Stack(popup_index)) {
        // A row without a timing keeps the last one: OneButton waits 0.2 seconds when pushed after
        // Option, but not when pushed after Help.
        m_popuptype = RowOf(popup_index).timing.value_or(m_popuptype);
        // The handle is kept in the entry Stack has just added, so that Hide can stop a dialog
        // that is still waiting.
        popup_stack.back().display = StartRoutine(displaypop(popup_index));
    }
}

void Popup_Manager::Popup_Push(Popup index) {
    popup_index = index;
    Popup_Push();
}

void Popup_Manager::Popup_Push1() {
    if (Stack(popup_index)) {
        // No routine runs here, so touch stays as it is and m_popuptype is not changed for the
        // next push.
        Show(popup_index);
    }
}

void Popup_Manager::Popup_Pop() {
    if (IsAnyOpen()) {
        Close(popup_stack.size() - 1);
    } else if (!GameManager::Instance().IsInStage()) {
        Popup_Push(Popup::Quit);
    }
}

// Compares nodes by address. A dialog that has already left the stack is not found, and the call
// does nothing.
void Popup_Manager::Popup_Pop(const Node& dialog) {
    for (std::size_t place = 0; place < popup_stack.size(); ++place) {
        if (&NodeOf(popup_stack[place].index) == &dialog) {
            Close(place);
            return;
        }
    }
}

void Popup_Manager::Init() {
    // The stack is emptied before the first dialog is hidden, so IsAnyOpen is already false during
    // the loop.
    for (const Entry& entry : std::exchange(popup_stack, {})) {
        Hide(entry);
    }
    Relayer();
}

void Popup_Manager::UIResetting() {
    for (const Ref<Node>& node : popup_list) {
        // The slots of dialogs not yet built are null and are passed over.
        if (auto* dialog = node ? node->TryGet<BackClickPop>() : nullptr) {
            dialog->ResetUI();
        }
    }
}

void Popup_Manager::OnResumePauseChk() {
    GameManager& game = GameManager::Instance();
    AdGates& gates = AdGates::Instance();
    if (game.loading || gates.ExcuseAbsence() || IsAnyOpen()) {
        return;
    }
    if (!game.IsInStage()) {
        gates.ResumeAdsChk();
    } else if (game.m_isTouch && StagePausesOnResume() && !AdGates::IsAdPlaying()) {
        Popup_Push(Popup::Pause);
        game.OnResumechk = true;
    }
}

Node& Popup_Manager::NodeOf(Popup index) {
    const PopupRow& row = RowOf(index);
    Ref<Node>& node = popup_list.at(static_cast<std::size_t>(index));
    if (!node) {
        // The slot is filled before build runs, so a dialog that asks for its own number while it
        // is built gets this node and not a second one. The node starts inactive, which marks it
        // as not yet shown.
        node = GetNode().AddInactiveChild(std::string(row.name));
        node->Add<DrawGroup>().SetDepth(kFirstDepth);
        row.build(*node);
    }
    return *node;
}

bool Popup_Manager::IsOpen(Popup index) const {
    return std::ranges::find(popup_stack, index, &Entry::index) != popup_stack.end();
}

std::vector<Popup> Popup_Manager::OpenDialogs() const {
    std::vector<Popup> open(popup_stack.size());
    std::ranges::transform(popup_stack, open.begin(), &Entry::index);
    return open;
}

bool Popup_Manager::IsBusy() {
    if (!IsAnyOpen()) {
        return false;
    }
    const Node& top = NodeOf(popup_stack.back().index);
    const auto* slide = top.TryGet<SlideDriver>();
    // An inactive top dialog has been pushed but still waits in displaypop.
    return !top.IsActive() || (slide != nullptr && slide->IsMoving()) || top.Get<Pop>().IsBusy();
}

void Popup_Manager::OnUpdate() {
    FadeBackground();
    if (CurrentInput().KeyWentDown(kBackKey) && GameManager::Instance().m_isTouch) {
        PressBack();
    }
}

void Popup_Manager::OnApplicationPause(bool paused) {
    // Only the change from paused to running counts; a repeated false does nothing.
    if (std::exchange(isPause, paused) && !paused) {
        OnResumePauseChk();
    }
}

bool Popup_Manager::Stack(Popup index) {
    // The node of a waiting dialog is still inactive, so the stack has to be searched as well.
    if (NodeOf(index).IsActive() || IsOpen(index)) {
        return false;
    }
    popup_stack.push_back({index, {}});
    Relayer();
    return true;
}

Routine Popup_Manager::displaypop(Popup index) {
    // OnUpdate heeds this flag too, so the back key cannot act during the wait.
    GameManager::Instance().m_isTouch = false;
    co_await Seconds(m_popuptype == PopUpType::parents ? kParentPauseSeconds : 0);
    GameManager::Instance().m_isTouch = true;
    Show(index);
}

void Popup_Manager::Show(Popup index) {
    LogInfo("dialog {} opens; {} on the stack", static_cast<int>(index), popup_stack.size());
    NodeOf(index).SetActive(true);
    Get<Pop>(index).Init();
    if (const std::string_view sound = RowOf(index).sound; !sound.empty()) {
        SoundManager::Instance().PlayEffect(sound);
    }
    if (index == Popup::GameResult) {
        ObjectPool::Instance().ObjectPoolClear();
    }
}

void Popup_Manager::Hide(const Entry& entry) {
    Node& dialog = NodeOf(entry.index);
    if (!dialog.IsActive()) {
        // It was still to appear, and would have given the input back then.
        entry.display.Stop();
        GameManager::Instance().m_isTouch = true;
    }
    dialog.SetActive(false);
}

void Popup_Manager::Close(std::size_t place) {
    // A copy, as erase destroys the entry while its number and handle are still needed.
    const Entry closed = popup_stack[place];
    popup_stack.erase(popup_stack.begin() + static_cast<std::ptrdiff_t>(place));
    // The size is already one less here. With three open, closing place 2 leaves two, so the top
    // has gone; closing place 0 uncovers nothing.
    const bool uncovers = place == popup_stack.size() && IsAnyOpen();
    Hide(closed);
    Relayer();
    // The dialog beneath may itself still be waiting to appear, and its Init has then not run.
    if (uncovers && NodeOf(popup_stack.back().index).IsActive()) {
        Get<Pop>(popup_stack.back().index).OnUncovered();
    }
    // Comes last, when the dialog is hidden and off the stack, so an after-close action can push
    // the same dialog again.
    Get<Pop>(closed.index).AfterClose();
}

// Two open dialogs get the depths 110 and 120 and the shade 119, just below the top one. With none
// open the shade goes to 99 and is hidden.
void Popup_Manager::Relayer() {
    int depth = kFirstDepth;
    for (const Entry& entry : popup_stack) {
        depth += kDepthPerDialog;
        NodeOf(entry.index).Get<DrawGroup>().SetDepth(depth);
    }
    popup_bg->Get<DrawGroup>().SetDepth(depth - 1);
    popup_bg->SetActive(IsAnyOpen() && popup_stack.back().index != Popup::TruckTutorial);
}

// The shade keeps its strength for a moment after it is hidden, so that it does not blink between two dialogs.
void Popup_Manager::FadeBackground() {
    // With one dialog the shade starts to fade as the slide-out begins; with more it stays for
    // those beneath.
    const bool wanted = popup_stack.size() > 1 || (IsAnyOpen() && !IsTopClosing());
    const float change = kStepSeconds / kFadeSeconds;
    popup_bg->SetAlpha(std::clamp(popup_bg->Alpha() + (wanted ? change : -change), 0.0F, 1.0F));
}

bool Popup_Manager::IsTopClosing() {
    const auto* slide = NodeOf(popup_stack.back().index).TryGet<SlideDriver>();
    return slide != nullptr && slide->IsClosing();
}

void Popup_Manager::PressBack() {
    const GameManager& game = GameManager::Instance();
    if (game.loading || game.IsStartingStage() || AdGates::IsAdPlaying() || SandboxSheets::IsSheetOpen() ||
        Loading::Instance().IsShown()) {
        return;
    }
    if (IsAnyOpen()) {
        auto* top = NodeOf(popup_stack.back().index).TryGet<BackClickPop>();
        // A top dialog that cannot answer, or is already sliding out, still uses up the key, so
        // nothing behind it reacts.
        if (top != nullptr && top->IsActiveAndEnabled() && !IsTopClosing()) {
            top->BackButtonClick();
        }
    } else if (game.IsInStage()) {
        PressBackInStage();
    } else if (game.GetGameState() == GAMESTATE::WorldMap) {
        Popup_Push(Popup::Quit);
    } else if (game.GetGameState() == GAMESTATE::CarPort) {
        UI_CarPort::MoveToWorldMap();
    }
}

} // namespace vessimor
