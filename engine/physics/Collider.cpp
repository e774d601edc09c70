#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <typeinfo>

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Collider::~Collider() {
    if (_world) _world->remove(*this);
}

RigidBody* Collider::attachedRigidbody() const {
    // The physics world asks this of every collider at every step: the walk runs again only after
    // a change to some object's components or parent.
    if (const std::uint64_t now = GameObject::structureVersion(); _bodyStructure != now) {
        _bodyStructure = now;
        _body = nullptr;
        // RigidBody is final, so comparing the dynamic type finds exactly what
        // getComponent<RigidBody>() would, without a cast through every component up the chain.
        for (const GameObject* g = gameObject(); g && !_body; g = g->parent())
            for (const auto& c : g->components())
                if (typeid(*c) == typeid(RigidBody)) {
                    _body = static_cast<RigidBody*>(c.get());
                    break;
                }
    }
    return _body;
}

void Collider::Watch::worldPlacementChanged() {
    if (owner->_world) owner->_world->boxMayHaveMoved(*owner);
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
    if (!t) return OrientedBox::make(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), size.value() * 0.5f);
    return OrientedBox::make(t->transformPoint(center), t->rotation(), size.value() * t->lossyScale() * 0.5f);
}

} // namespace engine

namespace engine {

void BoxCollider::moveBox(OrientedBox& box) const {
    // Its axes and extents come from the rotation and scale alone.
    box.center = transform()->transformPoint(center);
}

} // namespace engine
