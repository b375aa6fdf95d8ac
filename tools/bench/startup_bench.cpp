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

double SecondsToFirstFrame() {
    return CpuSeconds([] {
        Playtest game;
        DrawFrame(game);
    });
}

// The game's own waits, and on top of them all the work: the logo, the title and the first screen are each drawn.
double SecondsToPlayable() {
    double waited = 0;
    const double worked = WallMilliseconds([&waited] {
        // Today's gift has been taken; otherwise its dialog slides in over the finished map, for 0.6 s more.
        Playtest game(
            {.preferences = {
                 {"GamePalyFirst", "False"}, {"CurrentStage", "150"}, {"DailyMonth", "1"}, {"HotTimeDay", "5"}}});
        DrawFrame(game);
        game.WaitUntil([&game] { return game.GetWorld().SceneName() == "Threematch"; });
        game.GetWorld().Step();
        DrawFrame(game);
        game.Settle();
        DrawFrame(game);
        waited = game.GetWorld().Time();
    });
    return waited + worked / 1000;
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

const Measure kFirstFrame("start: first frame, drawn in software", "s", AtMost(0.5), SecondsToFirstFrame);
const Measure kPlayable("start: playable on the map, drawn in software", "s", AtMost(2), SecondsToPlayable);
const Measure kBatches("match screen: a frame of stage 30", "batches", AtMost(30), MostBatchesInAStage);

} // namespace

} // namespace vessimor
