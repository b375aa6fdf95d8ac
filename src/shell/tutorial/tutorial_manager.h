// Teaches a stage's new rule with a few pages over the board. A page waits for Next, or for the swap that it shows.
#pragma once

#include "engine/match_host.h"
#include "platform/per_run.h"
#include "shell/tutorial/tutorial_view.h"

namespace vessimor {

class TutorialManager : public Component, public MatchTutorial {
public:
    static TutorialManager& Build(Node& canvas, const TutorialView::Surroundings& surroundings);
    // Throws outside the main scene.
    static TutorialManager& Instance() { return **m_Instance; }

    bool IsTutorial() const override { return !List_CurrentInfo.empty(); }
    void StartStageTutorial(int stage) override;
    // Ends the page shown, and goes on once the board is at rest.
    void Tutorial_End() override;

    // Forgets a tutorial under way, whose stage is being left or replaced.
    void Tutorial_Stage_Init();
    // False when the stage has no such pages.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    void StartTutorialSkip();

    // A page is on its way in or out.
    bool IsBusy() const { return m_PageEnd.IsRunning() || m_View->IsSlidingIn(); }
    // Null between pages.
    const TutorialInfo* CurrentInfo() const;
    // Any page of any stage; null when there is no such page.
    const TutorialInfo* GetTutorialInfo(int stage, int page) const;

private:
    void OnUpdate() override;

    void Tutorial_Set();
    void ClearPage();
    void Finish();
    Routine Co_EndPage();

    static inline PerRun<Ref<TutorialManager>> m_Instance;

    std::vector<TutorialInfo> List_TutoInfo;
    std::vector<TutorialInfo> List_CurrentInfo;
    std::size_t CurrentInfoIndex = 0; // the next page to show
    bool m_Skipped = false;
    Ref<TutorialView> m_View;
    RoutineHandle m_PageEnd;
};

} // namespace vessimor
