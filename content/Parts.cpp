/*
 * Turns part plans into template objects. A node is created and placed under its parent, and a
 * part then adds its scale and a renderer fed by the current material library. Shadow parts branch
 * off before the usual renderer and carry shadow settings on an empty mesh.
 */
#include "content/Parts.h"

#include "content/visuals/MaterialLibrary.h"

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace content {

engine::GameObject* addNode(engine::Transform* parent, const char* name, glm::vec3 position,
                            glm::vec3 rotation) {
    engine::GameObject* node = engine::GameObject::createTemplate(name);
    // The parent is set first, so the position and rotation that follow are read in its space.
    node->transform()->setParent(parent, false);
    node->transform()->setLocalPosition(position);
    node->transform()->setLocalEulerAngles(rotation);
    return node;
}

engine::GameObject* addPart(engine::Transform* parent, const PartPlan& plan) {
    engine::GameObject* part = addNode(parent, plan.name, plan.center, plan.rotation);
    part->transform()->setLocalScale(plan.size);
    visuals::MaterialLibrary& library = visuals::MaterialLibrary::current();
    if (std::string_view(plan.material) == visuals::SHADOW_MATERIAL) {
        // Only the soft ground shadow: a mesh without triangles draws nothing itself.
        const auto& material = library.material(plan.material);
        auto* shadow = part->addComponent<engine::render::MeshRenderer>(library.emptyMesh(), material);
        shadow->castsBlobShadow = true;
        shadow->shadowSize = {plan.size.x, plan.size.z};
        // The alpha of the material's colour sets how dark the shadow is.
        shadow->shadowOpacity = material->color().a;
        return part;
    }
    part->addComponent<engine::render::MeshRenderer>(library.partMesh(plan), library.material(plan.material));
    return part;
}

void addParts(engine::Transform* parent, std::span<const PartPlan> plans) {
    for (const PartPlan& plan : plans)
        addPart(parent, plan);
}

} // namespace content
