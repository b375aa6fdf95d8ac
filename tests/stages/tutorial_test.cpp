/*
 * Plays the lessons that stages open with, through the same taps, swipes and keys a player has.
 * Begin opens a stage and closes its goal dialog, FollowPage does what the page shown asks, and
 * the tests then compare the lesson's page, the moves left, the open dialogs and the buttons in
 * reach. Play lets the game settle after each command, so tests that need an unsettled moment send
 * theirs with game->Do.
 */
#include "core/cell_names.h"
#include "shell/localized.h"
#include "shell/tutorial/tutorial_manager.h"
#include "stages/campaign_rules.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <set>

namespace vessimor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Tutorial : public GameTest {
protected:
    static TutorialManager& Lessons() { return TutorialManager::Instance(); }
    static int MovesLeft() { return MatchManager::Instance().m_CSD.limit_Move; }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        std::ranges::transform(ReachableButtons(), std::back_inserter(names), &ReachableButton::name);
        return names;
    }

    static std::string Swipe(int from, int to) {
        return fmt::format("swipe {} {} {} {}", CellX(from), CellY(from), CellX(to), CellY(to));
    }

    static std::set<int> StagesWithPages() {
        std::set<int> stages;
        for (const TutorialInfo& page : LoadTutorialPages()) {
            stages.insert(page.m_Stage);
        }
        return stages;
    }

    // Hides the fixture's Begin(), which presses back until the lesson is over; here the lesson
    // has to stay open.
    void Begin(int stage) { Play({fmt::format("stage {}", stage), "tap start"}); }

    // Does what the page asks. A swipe has to get through the holes in the shade.
    void FollowPage() {
        // A copy, since doing the page moves the lesson on and the message below still needs this
        // page.
        const TutorialInfo page = *Lessons().CurrentInfo();
        EXPECT_THAT(TextOf(page.m_TextTableIndex), Not(IsEmpty()));
        if (const std::vector<int> swap = page.TouchCells(); swap.empty()) {
            Play({"tap tutorial_next"});
        } else {
            const int moves = MovesLeft();
            Play({Swipe(swap.at(0), swap.at(1))});
            // A fatal failure here ends only FollowPage, so a caller that must stop too wraps the
            // call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(MovesLeft(), moves - 1) << "page " << page.m_Page;
        }
    }
};

TEST_F(Tutorial, EveryPageCanBeFollowedByTapsAndSwipes) {
    LaunchOnMap(250);
    const std::vector<TutorialInfo> pages = LoadTutorialPages();
    for (const int stage : StagesWithPages()) {
        SCOPED_TRACE(stage);
        Begin(stage);
        // Follows exactly as many pages as the stage has in the table: a lesson that ends early
        // fails inside the loop, one that runs on fails after it.
        for (auto left = std::ranges::count(pages, stage, &TutorialInfo::m_Stage); left > 0; --left) {
            ASSERT_NE(Lessons().CurrentInfo(), nullptr);
            EXPECT_THAT(Buttons(), Not(Contains("pause")));
            ASSERT_NO_FATAL_FAILURE(FollowPage());
        }
        EXPECT_FALSE(Lessons().IsTutorial());
    }
}

TEST_F(Tutorial, WhateverIsNewIsTaught) {
    LaunchOnMap(4);
    const std::set<int> taught = StagesWithPages();
    for (const auto& [feature, stages] : StagesByFeature(Campaign::Load().Build())) {
        EXPECT_THAT(taught, Contains(stages.front())) << feature;
    }
}

TEST_F(Tutorial, AnyPageOfAnyStageCanBeLookedUp) {
    LaunchOnMap(4);
    struct Case {
        int stage, page, text;
    };
    for (const Case& page : {Case{1, 0, 2000}, Case{1, 2, 2002}, Case{136, 1, 2046}}) {
        const TutorialInfo* info = Lessons().GetTutorialInfo(page.stage, page.page);
        ASSERT_NE(info, nullptr) << page.stage << " " << page.page;
        EXPECT_EQ(info->m_TextTableIndex, page.text);
    }
    // Pages count from 0 and stage 1 has three, so page 3 is one past the end; stage 10 has none
    // at all.
    EXPECT_EQ(Lessons().GetTutorialInfo(1, 3), nullptr);
    EXPECT_EQ(Lessons().GetTutorialInfo(10, 0), nullptr);
    EXPECT_FALSE(Lessons().IsTutorial());
}

TEST_F(Tutorial, TheHolesFitTheCellsInEveryWindow) {
    for (const IVec2 size : {IVec2{1600, 900}, IVec2{500, 1400}}) {
        // Has to be set before the launch, which copies the options into the new run.
        options.frameSize = size;
        LaunchOnMap(4);
        Begin(4);
        FollowPage();
    }
}

TEST_F(Tutorial, OnlyTheSwapShownGetsThrough) {
    LaunchOnMap(7);
    Begin(7);
    FollowPage();
    const int moves = MovesLeft();
    // A swap the page does not show: it costs no move and leaves the page where it was.
    Play({Swipe(ParseCell("e4"), ParseCell("d4"))});
    EXPECT_EQ(MovesLeft(), moves);
    EXPECT_EQ(Lessons().CurrentInfo()->m_Page, 1);
}

TEST_F(Tutorial, ADoubleTapSkipsNothing) {
    LaunchOnMap(4);
    Begin(1);
    FollowPage();
    // Do, not Play: the second ending has to arrive while the page is still on its way out, and
    // must not count for the page after it.
    game->Do("tap tutorial_next");
    Lessons().Tutorial_End();
    game->Settle();
    ASSERT_NE(Lessons().CurrentInfo(), nullptr);
    EXPECT_EQ(Lessons().CurrentInfo()->m_Page, 2);
}

TEST_F(Tutorial, SkipTheBackKeyAndAnotherStageEachEndIt) {
    LaunchOnMap(30);
    for (const char* command : {"tap tutorial_skip", "back", "stage 30"}) {
        Begin(1);
        Play({"pause", "resume"});
        ASSERT_THAT(Open(), IsEmpty());
        Play({command});
        EXPECT_FALSE(Lessons().IsTutorial()) << command;
        // Only Pause is ruled out, since the command for another stage brings up that stage's goal
        // dialog.
        EXPECT_THAT(Open(), Not(Contains(Popup::Pause)));
    }
}

// From the first page to the last, and while a page is on its way out, the key ends the whole lesson.
TEST_F(Tutorial, TheBackKeyEndsTheWholeLessonFromAnyPage) {
    struct Case {
        int followed;      // pages done before the key
        bool isNextTapped; // and the page shown is sliding away
    };
    LaunchOnMap(30);
    for (const Case at : {Case{0, false}, Case{1, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(fmt::format("after {} pages{}", at.followed, at.isNextTapped ? " and Next" : ""));
        Begin(1);
        for (int page = 0; page < at.followed; ++page) {
            ASSERT_NO_FATAL_FAILURE(FollowPage());
        }
        ASSERT_EQ(Lessons().CurrentInfo()->m_Page, at.followed);
        if (at.isNextTapped) {
            game->Do("tap tutorial_next");
        }
        // The extra two seconds give a late page or dialog time to show itself.
        Play({"back", "wait 2"});
        EXPECT_FALSE(Lessons().IsTutorial());
        EXPECT_THAT(Open(), IsEmpty());
        EXPECT_THAT(Buttons(),
                    AllOf(Contains("pause"), Not(Contains("tutorial_skip")), Not(Contains("tutorial_next"))));
        Play({"back"});
        EXPECT_EQ(Open(), Dialogs{Popup::Pause}) << "once the lesson is over the key pauses";
    }
}

// While the swap that a page asked for is still moving the board, the key neither skips nor pauses.
TEST_F(Tutorial, TheBackKeyWaitsForTheBoardToSettle) {
    LaunchOnMap(30);
    Begin(1);
    const std::vector<int> swap = Lessons().CurrentInfo()->TouchCells();
    game->Do(Swipe(swap.at(0), swap.at(1)));
    game->Do("wait 0.1");
    // Makes sure the key really comes mid-move; on a settled board it would end the lesson.
    ASSERT_NE(MatchManager::Instance().m_StepType, StepType::Wait);
    Play({"back"});
    EXPECT_THAT(Open(), IsEmpty());
    ASSERT_NE(Lessons().CurrentInfo(), nullptr);
    EXPECT_EQ(Lessons().CurrentInfo()->m_Page, 1);
}

TEST_F(Tutorial, ASwapThatHasBecomeImpossibleGivesWayToNext) {
    LaunchOnMap(4);
    Begin(1);
    EXPECT_THAT(Buttons(), Not(Contains("tutorial_next")));
    for (const int cell : Lessons().CurrentInfo()->TouchCells()) {
        // Two jewels alike gain nothing by changing places, so the swap can no longer be made and
        // Next takes over.
        MatchManager::Instance().m_ListBoard[cell]->GenItem(ItemType::Normal, ColorType::ORANGE);
    }
    Play({"wait 0.1", "tap tutorial_next"});
    EXPECT_EQ(Lessons().CurrentInfo()->m_Page, 1);
}

} // namespace
} // namespace vessimor
