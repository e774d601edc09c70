#pragma once
// Small walks over object hierarchies shared by the runtime's source files.
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The update-list index of a component that is in no list.
inline constexpr std::size_t notListed = SIZE_MAX;

// Objects of a subtree, parents before children, in child order.
inline std::vector<GameObject*> subtree(GameObject& root) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        out.push_back(g);
        const auto& ch = g->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

inline std::vector<Handle<Component>> componentHandles(const GameObject& g) {
    std::vector<Handle<Component>> out;
    out.reserve(g.components().size());
    for (const auto& c : g.components())
        out.emplace_back(c.get());
    return out;
}

} // namespace engine::detail
