/*
 * Gathers the mesh renderers under a root, groups them by material and bakes each group of two or
 * more into a single mesh. Vertices go from a renderer's own space to the world and then into the
 * root's space. The sources are disabled rather than destroyed.
 */
#include "engine/render/StaticBatch.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldMatrix.h"

#include <algorithm>
#include <vector>

namespace engine::render {

int combineStaticMeshes(GameObject& root) {
    std::vector<MeshRenderer*> renderers = root.getComponentsInChildren<MeshRenderer>();
    glm::mat4 toRoot = glm::inverse(worldMatrix(*root.transform()));
    // Materials in the order first met, each with its renderers.
    std::vector<std::pair<Material*, std::vector<MeshRenderer*>>> groups;
    for (MeshRenderer* r : renderers) {
        // Sources disabled by an earlier run are skipped here, so they are not baked twice.
        if (!r->enabled() || !r->mesh || !r->sharedMaterial || r->castsBlobShadow) continue;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](auto& g) { return g.first == r->sharedMaterial.get(); });
        if (it == groups.end()) {
            groups.push_back({r->sharedMaterial.get(), {}});
            // push_back may move the storage, so the iterator is taken again.
            it = groups.end() - 1;
        }
        it->second.push_back(r);
    }
    int merged = 0;
    GameObject* combined = nullptr;
    for (auto& [material, members] : groups) {
        if (members.size() < 2) continue;
        // Created on the first group worth merging, so a root with nothing to merge gains no empty
        // child.
        if (!combined) {
            combined = GameObject::create("Combined");
            combined->transform()->setParent(root.transform(), false);
        }
        MeshBuilder builder(root.name() + " " + material->name());
        for (MeshRenderer* r : members) {
            builder.append(*r->mesh, toRoot * worldMatrix(*r->transform()));
            r->setEnabled(false);
            ++merged;
        }
        GameObject* holder = GameObject::create(material->name());
        holder->transform()->setParent(combined->transform(), false);
        holder->addComponent<MeshRenderer>(builder.build(), members.front()->sharedMaterial);
    }
    return merged;
}

} // namespace engine::render
