#pragma once
// The game's random numbers: one generator (xoshiro256**) behind static calls, a process-wide
// service of the outermost runtime (Runtime.h), so each run starts unseeded.
// A seed makes a run repeatable: the same seed gives the same sequence of draws on every build,
// since neither the generator nor the reductions to ranges come from the standard library.
// Until setSeed is called, draws start from a clock-based value (the command line's --seed fixes it).
// With no runtime there is no generator: a draw gives the lowest value of its range (0 for value()
// and nextBits()) with an error line, and setSeed is refused. Meant for the main thread.
#include <cstdint>

namespace engine {

class Random {
  public:
    static void setSeed(std::uint64_t seed);
    // The current seed value: the last one set, or the clock-based one chosen at the first draw.
    static std::uint64_t seed();

    // An integer in [minInclusive, maxExclusive), every value equally likely;
    // minInclusive when maxExclusive <= minInclusive.
    static std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A float between min and max, both included: min + (max - min) * t with t = value().
    // When min > max the result runs from min down to max.
    static float range(float min, float max);
    // A float in [0, 1], both included, in steps of 1 / (2^24 - 1).
    static float value();

    // The next raw 64 bits from the generator.
    static std::uint64_t nextBits();

    // Draws for what only sounds or looks different (the music's shuffle) come from a stream of
    // their own, seeded with the same seed: they repeat with the seed too, and may happen at any
    // moment (when a track has been made, when it ends) without changing the game's draws.
    static std::int32_t ambienceRange(std::int32_t minInclusive, std::int32_t maxExclusive);
};

} // namespace engine
