/*
 * Sets up a drawn board, makes moves on it and steps the world until a given point is reached. A
 * test calls Start, then Swap or a burst of its own, then RunCascade, and reads the result from
 * the cells or from Picture. Time passes only through the world's steps, so the outcome does not
 * hang on the speed of the machine.
 */
#include "engine/board_fixture.h"

#include "engine/goals/mission_manager.h"

namespace vessimor {

std::string FullBoardWith(const std::vector<std::pair<IVec2, std::string>>& words) {
    std::string drawing;
    for (int index = 0; index < kCellCount; ++index) {
        const IVec2 at{index % MatchDefine::MaxX, index / MatchDefine::MaxX};
        // If a cell is given twice, the first word for it wins.
        const auto word = std::ranges::find(words, at, &std::pair<IVec2, std::string>::first);
        drawing += (word == words.end() ? "." : word->second) + (at.x == MatchDefine::MaxX - 1 ? "\n" : " ");
    }
    return drawing;
}

void BoardTest::Start(const Stage& stage) {
    ASSERT_TRUE(Match().StartGame(1, stage));
    // Undoes the opening shuffle.
    MissionManager::Instance().m_FailType = FailType::None;
    // Only cells with a real colour in the stage are put back; the others keep the colour they
    // were given at the start.
    for (const Ref<Board>& cell : Match().m_ListBoard) {
        if (cell->m_Item && IsRealColor(stage.colors[cell->Index()])) {
            cell->m_Item->SetColor(stage.colors[cell->Index()]);
        }
        cell->m_MatchingCheck = false;
    }
    Match().m_MatchState = MatchState::Playing;
}

void BoardTest::Swap(IVec2 from, IVec2 to) {
    Match().Switching(*Cell(from.x, from.y).m_Item, *Cell(to.x, to.y).m_Item);
    // Ends in one of two ways: the swap matched and the step is no longer Wait, or the pieces slid
    // back and the board waits for a move again.
    while (Match().m_StepType == StepType::Wait && !Match().IsWaitingForMove()) {
        game.GetWorld().Step();
    }
}

void BoardTest::Wait(float seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) {
        game.GetWorld().Step();
    }
}

void BoardTest::RunCascade() {
    // Needed after a burst made straight from a test, which no swap has led into the matching
    // step.
    Match().ResumeMatching();
    for (int steps = 0; Match().m_StepType == StepType::Matching; ++steps) {
        ASSERT_LT(steps, 120 * kStepsPerSecond) << "the board does not come to rest";
        game.GetWorld().Step();
    }
}

std::string BoardTest::Picture(int width, int height) const {
    std::string picture;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture += (x > 0 ? " " : y > 0 ? " / " : "") + WordFor(Cell(x, y));
        }
    }
    return picture;
}

} // namespace vessimor
