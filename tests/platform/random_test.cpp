/*
 * Checks the range of random draws and the separation of the two shared streams, one for the rules
 * and one for decoration.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace vessimor {
namespace {

TEST(Random, IntegerDrawsStayBelowTheUpperBoundAndAnEmptyRangeGivesTheLowerOne) {
    struct Case {
        int min;
        int max;
        std::set<int> seen; // every value that 600 draws must give, and no other
    };
    const Case cases[]{
        {0, 1, {0}}, {-3, 3, {-3, -2, -1, 0, 1, 2}},        {5, 5, {5}},
        {5, 2, {5}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}}, {INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}},
    };
    // Six values at most and 600 draws make a missing value practically impossible, and the fixed
    // seed gives the same draws in every run.
    Random random(7);
    for (const Case& test : cases) {
        std::set<int> seen;
        for (int i = 0; i < 600; ++i) {
            seen.insert(random.Range(test.min, test.max));
        }
        EXPECT_EQ(seen, test.seen) << test.min << " to " << test.max;
    }
    for (int i = 0; i < 600; ++i) {
        // The width of this range does not fit an int, so a plain max - min would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const float share = random.Range(2.0F, 3.0F);
        ASSERT_GE(share, 2.0F);
        ASSERT_LE(share, 3.0F);
    }
}

TEST(Random, DecorationNeverMovesTheRulesStream) {
    // Seeds afresh, then makes the given number of decoration draws before each rules draw. With 3
    // that is 24 extra draws, and none may shift the eight results.
    const auto rulesDraws = [](int decorDraws) {
        SeedRandomStreams(42);
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) {
            for (int d = 0; d < decorDraws; ++d) {
                DecorRandom().Range(0, 100);
            }
            draws.push_back(RulesRandom().Range(0, 1000));
        }
        return draws;
    };
    EXPECT_EQ(rulesDraws(0), rulesDraws(3));
    // The streams are global, so they are put back to a fixed seed for the tests that follow.
    SeedRandomStreams(0);
}

} // namespace
} // namespace vessimor
