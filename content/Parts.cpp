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

engine::GameObject* addPart(engine::Transform* parent, const PartSpec& spec) {
    engine::GameObject* part = addNode(parent, spec.name, spec.center, spec.rotation);
    part->transform()->setLocalScale(spec.size);
    return part;
}

void addParts(engine::Transform* parent, std::span<const PartSpec> specs) {
    for (const PartSpec& spec : specs)
        addPart(parent, spec);
}

} // namespace content
