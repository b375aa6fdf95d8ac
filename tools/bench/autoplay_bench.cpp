/*
 * Measures how many seconds of game the greedy bot plays per second of processor time, summed over
 * 29 stages.
 */
#include "bench/bench.h"
#include "bot/bot.h"
#include "data/data_manager.h"
#include "platform/devices.h"

namespace vessimor {
namespace {

Stage LoadStage(int number) {
    const Devices devices;
    return DataManager::LoadStage(number).value();
}

const Measure kAutoplay("the bot on every tenth stage", "game s per CPU s", AtLeast(300), [] {
    double gameSeconds = 0;
    double cpuSeconds = 0;
    for (int number = 10; number <= 290; number += 10) {
        const Stage stage = LoadStage(number);
        // The stage is loaded before the clock starts, so only playing counts as processor time.
        cpuSeconds += CpuSeconds([&] { gameSeconds += PlayStage(stage, number, Policy::greedy, 1).gameSeconds; });
    }
    return gameSeconds / cpuSeconds;
});

} // namespace
} // namespace vessimor
