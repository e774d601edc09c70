/*
 * Bakes renderers that share a material into one mesh, to cut the number of draws. A first pass
 * collects the usable renderers in groups by material; a second builds a mesh for each group of
 * two or more, hangs it under the root and removes the renderers it replaces.
 */
#include "content/visuals/StaticMerge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldMatrix.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace content::visuals {

namespace {

using engine::render::Material;
using engine::render::MeshRenderer;

// The root's own active flag is not looked at, so parts under a switched-off root still count as
// shown.
bool shownUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* g = &object; g && g != &root; g = g->parent())
        if (!g->activeSelf()) return false;
    return true;
}

} // namespace

int mergeStaticParts(engine::GameObject& root) {
    // Baked vertices are stored relative to the root, so the result follows the root wherever it
    // is placed.
    const glm::mat4 toRoot = glm::inverse(engine::render::worldMatrix(*root.transform()));
    std::vector<std::pair<Material*, std::vector<MeshRenderer*>>> groups;
    for (MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>(true)) {
        if (!r->enabled() || !r->mesh || r->mesh->indices().empty() || !r->sharedMaterial ||
            r->castsBlobShadow || !shownUnder(*r->gameObject(), root))
            continue;
        // Materials are compared by address: two with equal settings stay in separate groups.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == r->sharedMaterial.get(); });
        if (it == groups.end()) {
            groups.push_back({r->sharedMaterial.get(), {}});
            it = groups.end() - 1;
        }
        it->second.push_back(r);
    }
    const bool onTemplate = root.isTemplate();
    auto make = [&](const std::string& name) {
        return onTemplate ? engine::GameObject::createTemplate(name) : engine::GameObject::create(name);
    };
    engine::GameObject* combined = nullptr;
    int merged = 0;
    for (auto& [material, members] : groups) {
        // A lone renderer gains nothing from baking and stays. Groups of 5, 1 and 3 return 8, and
        // "Combined" is not created when no group qualifies.
        if (members.size() < 2) continue;
        if (!combined) {
            combined = make("Combined");
            combined->transform()->setParent(root.transform(), false);
        }
        engine::render::MeshBuilder builder(root.name() + " " + material->name());
        for (MeshRenderer* r : members)
            builder.append(*r->mesh, toRoot * engine::render::worldMatrix(*r->transform()));
        engine::GameObject* holder = make(material->name());
        holder->transform()->setParent(combined->transform(), false);
        holder->addComponent<MeshRenderer>(builder.build(), members.front()->sharedMaterial);
        // This comes last because the builder reads the members' meshes and the new renderer takes
        // its material from the first of them.
        for (MeshRenderer* r : members)
            engine::destroyImmediate(r);
        merged += static_cast<int>(members.size());
    }
    return merged;
}

} // namespace content::visuals
