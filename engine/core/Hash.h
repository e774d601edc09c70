#pragma once
// Small integer hashes for generated pictures and scenery: the same key always gives the same
// value, so what is made from them comes out the same on every run.
#include <cstdint>
#include <string_view>

namespace engine {

inline std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// 0..1 from a hash.
inline float unitOf(std::uint32_t h) {
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

inline std::uint32_t hashName(std::string_view name) {
    std::uint32_t h = 2166136261U;
    for (char c : name)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619U;
    return h;
}

} // namespace engine
