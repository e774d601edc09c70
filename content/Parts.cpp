#include "content/Parts.h"

#include "engine/core/Math.h"

namespace content {

engine::GameObject* addNode(engine::Transform* parent, const char* name, glm::vec3 position,
                            glm::vec3 rotation) {
    engine::GameObject* node = engine::GameObject::createTemplate(name);
    node->transform()->setParent(parent, false);
    node->transform()->setLocalPosition(position);
    node->transform()->setLocalEulerAngles(rotation);
    return node;
}

engine::GameObject* addPart(engine::Transform* parent, const PartPlan& plan) {
    engine::GameObject* part = addNode(parent, plan.name, plan.center, plan.rotation);
    part->transform()->setLocalScale(plan.size);
    return part;
}

void addParts(engine::Transform* parent, std::span<const PartPlan> plans) {
    for (const PartPlan& plan : plans)
        addPart(parent, plan);
}

} // namespace content
