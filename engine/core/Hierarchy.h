#pragma once
// Small walks over object hierarchies shared by the runtime's source files. They fill a vector the
// caller lends (the runtime's scratch buffers), so they allocate nothing once the buffers are warm.
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The update-list index of a component that is in no list.
inline constexpr std::size_t notListed = SIZE_MAX;

// Appends the objects of a subtree to `out`, parents before children, children in their order.
inline void subtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (const auto& child : root.children())
        subtree(*child, out);
}

// Appends handles to the components of `g`, in their order.
inline void componentHandles(const GameObject& g, std::vector<Handle<Component>>& out) {
    for (const auto& c : g.components())
        out.emplace_back(c.get());
}

} // namespace engine::detail
