/*
 * Times each step that follows the swap of two neighbouring rainbows. Ten matches, seeded 0 to 9,
 * settle first and are then stepped until they wait for a move or end. Their step times are
 * pooled, so the percentile is that of all the runs together.
 */
#include "bench/bench.h"
#include "bot/bare_host.h"
#include "bot/stage_drawing.h"

namespace vessimor {
namespace {

Stage FullBoardWithTwoRainbows() {
    std::string drawing;
    for (int cell = 0; cell < kCellCount; ++cell) {
        drawing += cell == CellIndex(3, 4) || cell == CellIndex(4, 4) ? "@" : ".";
        drawing += (cell + 1) % MatchDefine::MaxX == 0 ? '/' : ' ';
    }
    // Every row ends in a slash, so the last one is taken off again.
    drawing.pop_back();
    Stage stage = DrawStage(drawing);
    stage.defaultSpawnLine = kOpenSpawnLine;
    return stage;
}

// From the swap to the board's rest, with all decoration. Each run is fresh, so its pools start empty.
const Measure kRainbowPair("rainbow with rainbow: 99% of steps, drawing aside", "ms", AtMost(1), [] {
    constexpr int kRuns = 10;
    std::vector<double> milliseconds;
    for (int seed = 0; seed < kRuns; ++seed) {
        BareMatch game(seed, true);
        game.Start(FullBoardWithTwoRainbows());
        game.Settle();
        MatchManager& match = game.Match();
        match.Switching(*match.GetBoard(3, 4)->m_Item, *match.GetBoard(4, 4)->m_Item);
        while (!match.IsWaitingForMove() && !IsStageOver(match)) {
            milliseconds.push_back(1000 * CpuSeconds([&] { game.GetWorld().Step(); }));
        }
    }
    std::ranges::sort(milliseconds);
    // With 200 samples the index is 198, the second longest step.
    return milliseconds.at(milliseconds.size() * 99 / 100);
});

} // namespace
} // namespace vessimor
