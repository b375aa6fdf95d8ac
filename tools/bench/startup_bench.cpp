/*
 * Counts the draw batches of a stage in play. Commands bring a playtest into stage 30, then ten
 * frames are drawn with a wait before each. The highest count is the result, since a single look
 * could fall on a light moment.
 */
#include "bench.h"

#include "harness/playtest.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"

#include <algorithm>

namespace vessimor {
namespace {

void DrawFrame(Playtest& game) {
    game.GetWorld().Draw();
    CurrentRenderer().EndFrame();
}

double MostBatchesInAStage() {
    Playtest game({.preferences = {{"GamePalyFirst", "False"}, {"CurrentStage", "150"}}});
    for (const char* command : {"stage 30", "settle", "tap start", "settle"}) {
        game.Do(command);
    }
    int most = 0;
    for (int look = 0; look < 10; ++look) {
        game.Wait(1);
        DrawFrame(game);
        most = std::max(most, CurrentRenderer().BatchCount());
    }
    return most;
}

const Measure kBatches("match screen: a frame of stage 30", "batches", AtMost(30), MostBatchesInAStage);

} // namespace

} // namespace vessimor
