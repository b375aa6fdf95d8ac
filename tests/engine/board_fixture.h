// A match on a board that is drawn as text; bot/stage_drawing.h has the words.
#pragma once

#include "bot/bare_host.h"
#include "bot/stage_drawing.h"

#include <gtest/gtest.h>

namespace vessimor {

// Nine by nine of "." but for the given words.
std::string FullBoardWith(const std::vector<std::pair<IVec2, std::string>>& words);

class BoardTest : public testing::Test {
protected:
    MatchManager& Match() const { return game.Match(); }
    Board& Cell(int x, int y) const { return *Match().GetBoard(x, y); }

    // Both set the board up as drawn even if it has no move, and leave it waiting for one.
    void Start(const Stage& stage);
    void Start(std::string_view drawing) { Start(DrawStage(drawing)); }
    // Leaves the pieces where they are when others burst.
    void SwitchOffGravity() const { Match().m_ListDropStart.clear(); }

    void Swap(IVec2 from, IVec2 to);
    void Wait(float seconds);
    // Runs the matching step to its end, and no further.
    void RunCascade();

    // The top left of the board in the words of a drawing, with "/" between the rows.
    std::string Picture(int width, int height) const;

    BareMatch game;
};

} // namespace vessimor
