#pragma once
// Physics layers: every GameObject has a layer 0..31 (GameObject::setLayer); queries take a mask,
// a bit set of the layers they look at.
#include <cstdint>

namespace engine {

struct LayerMask {
    static constexpr int layerCount = 32;
    static constexpr std::uint32_t all = ~0u;
    static constexpr std::uint32_t none = 0u;

    // The mask of one layer; a layer outside 0..31 gives an empty mask.
    static constexpr std::uint32_t of(int layer) {
        return layer >= 0 && layer < layerCount ? (1u << layer) : 0u;
    }
    // The union of several layers: LayerMask::of(2, 5).
    template <class... Layers> static constexpr std::uint32_t of(int first, Layers... rest) {
        return (of(first) | ... | of(static_cast<int>(rest)));
    }
    // Whether `mask` includes `layer` (never for a layer outside 0..31).
    static constexpr bool contains(std::uint32_t mask, int layer) { return (mask & of(layer)) != 0; }
};

} // namespace engine
