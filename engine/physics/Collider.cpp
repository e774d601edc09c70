#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Collider::~Collider() {
    if (_world) _world->remove(*this);
}

RigidBody* Collider::attachedRigidbody() const {
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (RigidBody* body = g->getComponent<RigidBody>()) return body;
    return nullptr;
}

void Collider::onEnable() {
    Runtime* r = gameObject() ? gameObject()->runtime() : nullptr;
    if (!_world && r) r->service<PhysicsWorld>().add(*this);
}

void Collider::onDisable() {
    if (_world) _world->remove(*this);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform* t = transform();
    if (!t) return OrientedBox::make(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), size * 0.5f);
    return OrientedBox::make(t->transformPoint(center), t->rotation(), size * t->lossyScale() * 0.5f);
}

} // namespace engine
