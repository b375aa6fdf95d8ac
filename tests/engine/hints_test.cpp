#include "engine/board_fixture.h"

namespace vessimor {
namespace {

using Places = std::vector<IVec2>;

class Hints : public BoardTest {
protected:
    // As a player meets it: the goals closed and the board come to rest.
    void Begin(const Stage& stage) {
        ASSERT_TRUE(game.Start(stage));
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(Match().IsWaitingForMove());
    }

    void Move(IVec2 from, IVec2 to) {
        Swap(from, to);
        ASSERT_TRUE(game.Settle());
    }

    // The cells whose pieces pulse, in the order of the board.
    Places Pulsing() const {
        Places cells;
        for (const Ref<Board>& cell : Match().m_ListBoard) {
            if (cell->m_Item && cell->m_Item->GetNode().Scale().x > 1) {
                cells.push_back({cell->X, cell->Y});
            }
        }
        return cells;
    }
};

TEST_F(Hints, TheMoveNearestTheBottomRightIsShownAndALineComesBeforeAPair) {
    const struct {
        const char* board;
        Places hint;
    } cases[] = {
        // Of two lines the lower one.
        {"r r y r . / . . . . . / y y r y .", {{0, 2}, {1, 2}, {3, 2}}},
        // At one cell, the way up before the way left.
        {". r r y . / r r y r .", {{1, 0}, {2, 0}, {3, 1}}},
        // A line high up before a pair of special pieces low down.
        {"r r y r . / . . . . . / . . . y- y|", {{0, 0}, {1, 0}, {3, 0}}},
        // With only a pair, the pair.
        {". . . . . / . . . y- y|", {{3, 1}, {4, 1}}},
    };
    for (const auto& test : cases) {
        Begin(DrawStage(test.board));
        Wait(5.3F);
        EXPECT_EQ(Pulsing(), test.hint) << test.board;
    }
}

TEST_F(Hints, TheHintWaitsFiveSecondsOfRestAndAMoveEndsIt) {
    Begin(DrawStage(". . . . r r y r / . . . . . . . . / y y r y . . . ."));
    Wait(4.9F);
    EXPECT_EQ(Pulsing(), Places{});
    Wait(0.4F);
    EXPECT_EQ(Pulsing(), (Places{{0, 2}, {1, 2}, {3, 2}}));

    Move({3, 2}, {2, 2});
    EXPECT_EQ(Pulsing(), Places{});
    for (const Ref<Board>& cell : Match().m_ListBoard) {
        EXPECT_TRUE(!cell->m_Item || cell->m_Item->GetNode().Scale() == Vec2(1)) << cell->Index();
    }
    Wait(4.9F);
    EXPECT_EQ(Pulsing(), Places{});
    Wait(0.4F);
    EXPECT_EQ(Pulsing(), (Places{{4, 0}, {5, 0}, {7, 0}}));
}

TEST_F(Hints, TheFocusHoldsTheHintBackUntilTheFirstMoveHasSettled) {
    Stage stage = DrawStage(". . . . r r y r / . . . . . . . . / y y r y . . ~ .");
    stage.focus = {CellIndex(0, 1), CellIndex(7, 1)};
    Begin(stage);
    Wait(0.3F);
    EXPECT_EQ(Pulsing(), (Places{{0, 1}, {7, 1}}));
    Wait(12);
    EXPECT_EQ(Pulsing(), (Places{{0, 1}, {7, 1}}));

    Move({3, 2}, {2, 2});
    EXPECT_EQ(Pulsing(), Places{});
    Wait(4.9F);
    EXPECT_EQ(Pulsing(), Places{});
    Wait(0.4F);
    EXPECT_EQ(Pulsing(), (Places{{4, 0}, {5, 0}, {7, 0}}));

    // A focus on cells without a piece shows nothing, and holds nothing back.
    stage.focus = {CellIndex(6, 2)};
    Begin(stage);
    Wait(5.3F);
    EXPECT_EQ(Pulsing(), (Places{{0, 2}, {1, 2}, {3, 2}}));
}

} // namespace
} // namespace vessimor
