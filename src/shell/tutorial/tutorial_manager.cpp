/*
 * Runs the pages of one stage in order over the board. Tutorial_Set shows a page, and Next, Skip
 * or the awaited swap leads to Tutorial_End, whose routine slides the page out, waits for the
 * board to rest and then shows the next page or finishes. CurrentInfoIndex is always one ahead of
 * the page shown. OnUpdate watches for what can overtake a page: the end of the stage, or a swap
 * that is no longer legal.
 */
#include "shell/tutorial/tutorial_manager.h"

#include "engine/board/match_search.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "services/analytics/firebase_manager.h"

namespace vessimor {
namespace {

// Inclusive, so pages 0 to 10 of a stage can open it.
constexpr int kLastOpeningPage = 10;
constexpr float kPageEndSeconds = 0.4F;

bool HasStageEnded() {
    const StepType step = MatchManager::Instance().m_StepType;
    return step == StepType::Clear || step == StepType::Fail;
}

} // namespace

TutorialManager& TutorialManager::Build(Node& canvas, const TutorialView::Surroundings& surroundings) {
    auto& tutorial = canvas.AddChild("Tutorial").Add<TutorialManager>();
    m_Instance = tutorial;
    tutorial.List_TutoInfo = LoadTutorialPages();
    tutorial.m_View = TutorialView::Build(
        tutorial.GetNode(), surroundings, [] { Instance().Tutorial_End(); }, [] { Instance().StartTutorialSkip(); });
    return tutorial;
}

void TutorialManager::StartStageTutorial(int stage) {
    Tutorial_Stage_Init();
    Tutorial_Start(stage, 0, kLastOpeningPage);
}

void TutorialManager::Tutorial_Stage_Init() {
    // The routine goes first, or it could wake later and act on the emptied list.
    m_PageEnd.Stop();
    ClearPage();
    List_CurrentInfo.clear();
    CurrentInfoIndex = 0;
    m_Skipped = false;
}

// Appends to the current list, so Tutorial_Stage_Init has to come first, or old pages would stay
// ahead of the new ones.
bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    std::ranges::copy_if(List_TutoInfo, std::back_inserter(List_CurrentInfo), [=](const TutorialInfo& page) {
        return page.m_Stage == stage && page.m_Page >= start_page && page.m_Page <= end_page;
    });
    if (IsTutorial()) {
        Tutorial_Set();
    }
    return IsTutorial();
}

const TutorialInfo* TutorialManager::CurrentInfo() const {
    // Minus one because Tutorial_Set has already moved the index on.
    return IsTutorial() && !m_PageEnd.IsRunning() ? &List_CurrentInfo.at(CurrentInfoIndex - 1) : nullptr;
}

const TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const {
    const auto found = std::ranges::find_if(
        List_TutoInfo, [=](const TutorialInfo& info) { return info.m_Stage == stage && info.m_Page == page; });
    return found == List_TutoInfo.end() ? nullptr : &*found;
}

void TutorialManager::Tutorial_Set() {
    const TutorialInfo& page = List_CurrentInfo.at(CurrentInfoIndex++);
    // The index was raised above, so on the last page it equals the size.
    m_View->Show(page, CurrentInfoIndex == List_CurrentInfo.size());
    PlaySound("popup");
    if (!page.TouchCells().empty()) {
        MatchManager::SwitchingApply->Subscribe(*this, [this] { Tutorial_End(); });
    }
    if (!page.List_Seed.empty()) {
        Board::List_Seed->assign(page.List_Seed.begin(), page.List_Seed.end());
    }
}

void TutorialManager::OnUpdate() {
    const TutorialInfo* page = CurrentInfo();
    if (page != nullptr && HasStageEnded()) {
        Finish();
        return;
    }
    if (page == nullptr || !MatchManager::Instance().IsWaitingForMove()) {
        return;
    }
    // A start booster or a cascade may have taken a piece that the page's swap needs.
    const Cells& board = MatchManager::Instance().m_ListBoard;
    const std::vector<int> swap = page->TouchCells();
    // The page is not dropped: the view offers Next in place of the swap, so the player cannot get
    // stuck.
    if (!swap.empty() && !IsLegalSwap(*board.at(swap.front()), *board.at(swap.back()))) {
        m_View->GiveUpMove();
    }
}

void TutorialManager::Tutorial_End() {
    // CurrentInfo is null while a page is ending, so a second press, or a swap just after one,
    // starts no second routine.
    if (CurrentInfo() != nullptr) {
        m_PageEnd = StartRoutine(Co_EndPage());
    }
}

void TutorialManager::StartTutorialSkip() {
    // Set before the page ends, and also when one is already ending: Co_EndPage reads it after its
    // wait and then finishes instead of going on.
    m_Skipped = IsTutorial();
    Tutorial_End();
}

Routine TutorialManager::Co_EndPage() {
    m_View->SlideOut();
    // Longer than the view's slide of 0.3 seconds, so the box has left before ClearPage hides it.
    co_await Seconds(kPageEndSeconds);
    ClearPage();
    // A skip or the end of the stage need not wait for the board to settle.
    co_await Until(
        [this] { return m_Skipped || HasStageEnded() || MatchManager::Instance().m_StepType == StepType::Wait; });
    if (m_Skipped || HasStageEnded() || CurrentInfoIndex == List_CurrentInfo.size()) {
        Finish();
    } else {
        Tutorial_Set();
    }
}

void TutorialManager::ClearPage() {
    MatchManager::SwitchingApply->Unsubscribe(*this);
    m_View->Hide();
}

void TutorialManager::Finish() {
    // Comes first, so IsTutorial is already false when gravity is shown.
    Tutorial_Stage_Init();
    const MatchManager& match = MatchManager::Instance();
    match.ShowGravity();
    if (match.WasNeverCleared()) {
        const FirebaseManager& analytics = FirebaseManager::Instance();
        const FB_EVENT_PARAM_NAME user = analytics.UserKind();
        analytics.logEvent(FB_EVENT_NAME::STAGE_LEVEL, user,
                           user == FB_EVENT_PARAM_NAME::newuser ? "tutorial" : "Tutorial", match.m_StageIndex);
    }
}

} // namespace vessimor
