// A seeded stream of random numbers that is the same on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace vessimor {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_State(seed) {}

    // From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);

    // Anywhere between the two bounds.
    float Range(float from, float to);

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

// The stream for everything that decides play or rewards.
Random& RulesRandom();

// The stream for everything that is only seen or heard, so that decoration can never change a game.
Random& DecorRandom();

// Starts both streams afresh.
void SeedRandomStreams(std::uint64_t seed);

} // namespace vessimor
