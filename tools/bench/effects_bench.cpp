/*
 * Measures the processor time that a game second of effects costs in a world whose decoration is
 * switched off. The world and the effect manager are built before the clock starts. The same busy
 * second is then played 500 times in that one world, so whatever a second leaves behind is carried
 * into the next, and the total is averaged.
 */
#include "bench/bench.h"
#include "platform/devices.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/line_effect.h"
#include "presentation/effects/rainbow_effect.h"
#include "presentation/sound/sound_manager.h"
#include "scene/world.h"

namespace vessimor {
namespace {

// Far more than any real second of play asks for.
void PlayBusySecond(World& world, EffectManager& effects) {
    const Vec3 here{0, 0, 0};
    effects.BombEffect(here, ColorType::RED);
    effects.GetLineEffect().LineCEffect(here, ColorType::BLUE, false);
    for (int step = 0; step < kStepsPerSecond; ++step) {
        effects.PieceEffect(here, ColorType::GREEN);
        if (step % 10 == 0) {
            SoundManager::Instance().PlayEffect("combo1");
            RainbowEffect& bolt = effects.GetLightningEffect();
            bolt.SetInfo2(effects.GetNode(), effects.GetNode());
            bolt.TurnOnOffEff(true);
        }
        world.Step();
    }
}

double MillisecondsPerUnseenSecond() {
    constexpr int kSeconds = 500;
    Devices devices;
    World world(devices);
    world.SetShowsDecoration(false);
    EffectManager& effects = EffectManager::Build(world.SceneRoot().AddChild("Field"));
    const double seconds = CpuSeconds([&] {
        for (int second = 0; second < kSeconds; ++second) {
            PlayBusySecond(world, effects);
        }
    });
    // A total of 0.1 s over the 500 game seconds gives 1000 * 0.1 / 500 = 0.2 ms.
    return 1000 * seconds / kSeconds;
}

// A tenth of what the bots may spend on a game second.
const Measure kUnseen("effects: a busy game second that nobody sees", "ms", AtMost(0.33), MillisecondsPerUnseenSecond);

} // namespace
} // namespace vessimor
