#include "engine/core/Random.h"

#include "engine/core/Runtime.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct Generator {
    std::uint64_t seed = 0;
    std::uint64_t s[4] = {};
    bool seeded = false;
};

// The generators of a run: a service of the outermost runtime.
class Generators final : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    Generator game;
    // The ambience stream: seeded with the game's seed, so it repeats too, but drawn from apart.
    Generator ambience;
};
constexpr std::uint64_t ambienceSalt = 0xa5a5f00dcafe1234ull;

// The run's generators, or nullptr while no runtime exists.
Generators* generators() {
    Runtime* r = Runtime::processServices();
    return r ? &r->service<Generators>() : nullptr;
}

// SplitMix64 spreads one 64-bit seed over the four state words (and never leaves them all zero,
// which xoshiro could not leave).
std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void seedGenerator(Generator& g, std::uint64_t seed) {
    g.seed = seed;
    std::uint64_t x = seed;
    for (auto& word : g.s)
        word = splitMix64(x);
    g.seeded = true;
}

Generator& ready(Generators& all) {
    Generator& g = all.game;
    if (!g.seeded) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        seedGenerator(
            g, static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }
    return g;
}

Generator& readyAmbience(Generators& all) {
    Generator& g = all.ambience;
    if (!g.seeded) seedGenerator(g, ready(all).seed ^ ambienceSalt);
    return g;
}

std::uint64_t nextBitsOf(Generator& g) {
    // xoshiro256** by Blackman and Vigna.
    auto& s = g.s;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

std::int32_t rangeOf(Generator& g, std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto next32 = [&g] { return static_cast<std::uint32_t>(nextBitsOf(g) >> 32); };
    // Lemire's multiply-and-reject: unbiased, and rarely draws more than once.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t m = static_cast<std::uint64_t>(next32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(next32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(m >> 32));
}

} // namespace

void Random::setSeed(std::uint64_t seed) {
    Generators* all = generators();
    if (!all) return detail::reportNoRuntime("Random::setSeed");
    seedGenerator(all->game, seed);
    seedGenerator(all->ambience, seed ^ ambienceSalt);
}

std::uint64_t Random::seed() {
    Generators* all = generators();
    return all ? ready(*all).seed : 0;
}

std::uint64_t Random::nextBits() {
    Generators* all = generators();
    if (!all) {
        detail::reportNoRuntime("Random::nextBits");
        return 0;
    }
    return nextBitsOf(ready(*all));
}

std::int32_t Random::range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    Generators* all = generators();
    if (!all) {
        detail::reportNoRuntime("Random::range");
        return minInclusive;
    }
    return rangeOf(ready(*all), minInclusive, maxExclusive);
}

std::int32_t Random::ambienceRange(std::int32_t minInclusive, std::int32_t maxExclusive) {
    Generators* all = generators();
    if (!all) {
        detail::reportNoRuntime("Random::ambienceRange");
        return minInclusive;
    }
    return rangeOf(readyAmbience(*all), minInclusive, maxExclusive);
}

float Random::value() {
    constexpr std::uint32_t steps = (1u << 24) - 1;
    const auto draw = static_cast<std::uint32_t>(nextBits() >> 40); // 24 bits: exact in a float
    return static_cast<float>(draw) / static_cast<float>(steps);
}

float Random::range(float min, float max) {
    const float t = value();
    const double result = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    // The difference of far-apart floats may round in double; the clamp keeps the bounds anyway.
    const double lo = std::min(min, max);
    const double hi = std::max(min, max);
    return static_cast<float>(std::clamp(result, lo, hi));
}

} // namespace engine
