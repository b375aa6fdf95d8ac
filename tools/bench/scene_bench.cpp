/*
 * Measures the scene on its own, without a match. One measure draws a still grid of sprites for a
 * single frame and reads the renderer's batch count. The other steps a thousand endless tweens,
 * half of them on nodes that also run a waiting routine, and averages the processor time.
 */
#include "bench/bench.h"
#include "platform/current.h"
#include "platform/devices.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "scene/world.h"

#include <array>

namespace vessimor {
namespace {

class Waiter : public Component {
public:
    // The loop has no end, so the number of routines does not shrink during the measurement.
    static Routine Co_Wait(float seconds) {
        while (true) {
            co_await Seconds(seconds);
        }
    }
};

double BatchesForSprites() {
    constexpr std::array kSprites{"board/jewel_red", "board/jewel_blue", "board/tile_dark", "board/bomb_green"};
    Devices devices;
    World world(devices);
    world.SceneRoot().AddChild("Camera").Add<Camera>(Vec2(7, 12), std::initializer_list<Layer>{Layer::World});
    for (int i = 0; i < 600; ++i) {
        // Twenty columns by thirty rows around the origin: sprite 0 lies at (-3, -4.5) and sprite
        // 599 at (2.7, 4.2).
        const Vec2 place = Vec2(IVec2(i % 20 - 10, i / 20 - 15)) * 0.3F;
        AddSprite(world.SceneRoot(), "Sprite", kSprites.at(i % kSprites.size()), place, static_cast<float>(i % 7));
    }
    world.Step(true);
    CurrentRenderer().EndFrame();
    return CurrentRenderer().BatchCount();
}

double MillisecondsPerStep() {
    constexpr int kSteps = 3000;
    Devices devices;
    World world(devices);
    for (int i = 0; i < 1000; ++i) {
        Node& node = world.SceneRoot().AddChild("Mover");
        (i % 2 == 0 ? TweenMove(node, {1, 2, 0}, 0.7F) : TweenScale(node, 2, 0.3F)).Yoyo(kEndless).Play();
        if (i % 2 == 0) {
            // Even values of i give waits of 1, 3, 5, 2 and 4 seconds in turn, which spreads the
            // wake-ups over different steps.
            node.Add<Waiter>().StartRoutine(Waiter::Co_Wait(static_cast<float>(1 + i % 5)));
        }
    }
    const double seconds = CpuSeconds([&] {
        for (int step = 0; step < kSteps; ++step) {
            world.Step();
        }
    });
    return 1000 * seconds / kSteps;
}

const Measure kBatches("scene: 600 sprites of one atlas", "batches", AtMost(1), BatchesForSprites);
const Measure kStep("scene: a step of 1,000 tweens and 500 waiting routines", "ms", AtMost(0.2), MillisecondsPerStep);

} // namespace
} // namespace vessimor
