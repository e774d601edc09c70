/*
 * Searches depth first, a parent before its children and one root's tree before the next, and
 * returns the first match. The kept objects are searched only when the active scene has no match.
 */
#include "game/Global/FindWithTag.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

engine::GameObject* findBelow(const engine::GameObject& g, std::string_view tag) {
    // An inactive or dead object ends the search of its whole subtree, children included.
    if (!g.activeInHierarchy() || !g.isAlive()) return nullptr;
    if (g.compareTag(tag)) return const_cast<engine::GameObject*>(&g);
    for (const auto& child : g.children())
        if (engine::GameObject* found = findBelow(*child, tag)) return found;
    return nullptr;
}

engine::GameObject* findIn(const engine::Scene& scene, std::string_view tag) {
    for (const auto& root : scene.roots())
        if (engine::GameObject* found = findBelow(*root, tag)) return found;
    return nullptr;
}

} // namespace

engine::GameObject* findWithTag(std::string_view tag) {
    if (!engine::Runtime::exists()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::current();
    if (engine::GameObject* g = findIn(runtime.activeScene(), tag)) return g;
    return findIn(runtime.keptObjects(), tag);
}
