/*
 * Derives each number from a 64-bit state that Next() steps and scrambles. Both streams are
 * per-run statics, at seed 0 until SeedRandomStreams is called.
 */
#include "platform/random.h"

#include "platform/per_run.h"

namespace vessimor {
namespace {

PerRun<Random> g_rules;
PerRun<Random> g_decor;

} // namespace

// SplitMix64. The standard distributions differ between libraries, which would make seeds unportable.
std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too much for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float from, float to) {
    constexpr int kFloatBits = 24;
    // 24 bits fit a float exactly, which keeps the share below 1.
    const float share = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return from + (to - from) * share;
}

Random& RulesRandom() {
    return *g_rules;
}

Random& DecorRandom() {
    return *g_decor;
}

void SeedRandomStreams(std::uint64_t seed) {
    g_rules = Random(seed);
    g_decor = Random(~seed);
}

} // namespace vessimor
