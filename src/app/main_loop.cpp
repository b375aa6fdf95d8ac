/*
 * Advances the world in fixed steps whose rate follows TimeScale, passing on input while it waits.
 * The due time of the next step carries over between frames, so small delays are caught up.
 */
#include "app/main_loop.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/time_scale.h"
#include "platform/window/window.h"
#include "scene/world.h"

#include <algorithm>

namespace vessimor {
namespace {

// After a longer stall the game slows down instead of jumping ahead.
constexpr int kMostStepsPerFrame = 5;
constexpr double kPausedPollSeconds = 1;

} // namespace

void RunInWindow(World& world, Window& window) {
    const Clock& clock = CurrentClock();
    double nextStep = clock.SecondsSinceStart();
    while (!world.IsQuitRequested()) {
        const double wait = world.IsPaused() ? kPausedPollSeconds : nextStep - clock.SecondsSinceStart();
        for (const InputEvent& event : window.PollEvents(std::max(wait, 0.0))) {
            world.Send(event);
        }
        const double now = clock.SecondsSinceStart();
        if (world.IsPaused()) {
            // Moves the schedule along with the pause, so that resuming has no missed steps to
            // make up.
            nextStep = now;
        } else if (now >= nextStep) {
            const double rate = kStepsPerSecond * TimeScale::Get();
            // At a rate of 60, being 0.2 s late makes 13 due: 5 run, yet the schedule moves on by
            // all 13.
            const int due = 1 + static_cast<int>((now - nextStep) * rate);
            for (int left = std::min(due, kMostStepsPerFrame); left > 0; --left) {
                world.Step(left == 1);
            }
            window.GetRenderer().EndFrame();
            nextStep += due / rate;
        }
    }
}

} // namespace vessimor
