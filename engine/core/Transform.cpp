#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

glm::quat Transform::rotation() const {
    glm::quat q = _localRotation;
    for (const Transform* p = parent(); p; p = p->parent())
        q = p->_localRotation * q;
    return q;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = _localScale;
    for (const Transform* p = parent(); p; p = p->parent())
        s *= p->_localScale;
    return s;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    glm::vec3 p = local;
    for (const Transform* t = this; t; t = t->parent())
        p = t->_localPosition + t->_localRotation * (t->_localScale * p);
    return p;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(_localPosition) : _localPosition;
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    glm::vec3 local = glm::inverse(rotation()) * (world - position());
    glm::vec3 s = lossyScale();
    return {s.x != 0 ? local.x / s.x : 0.0f, s.y != 0 ? local.y / s.y : 0.0f,
            s.z != 0 ? local.z / s.z : 0.0f};
}

void Transform::setPosition(glm::vec3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(glm::quat world) {
    const Transform* p = parent();
    _localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::translate(glm::vec3 delta, Space space) {
    setPosition(position() + (space == Space::SELF ? rotation() * delta : delta));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat e = math::euler(eulerDegrees);
    if (space == Space::SELF)
        _localRotation = glm::normalize(_localRotation * e);
    else
        setRotation(e * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
    glm::quat e = math::angleAxis(degrees, axis);
    if (space == Space::SELF)
        _localRotation = glm::normalize(_localRotation * e);
    else
        setRotation(e * rotation());
}

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    setRotation(math::lookRotation(worldTarget - position(), worldUp));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return;
    if (newParent && newParent->isChildOf(this)) return; // would make a cycle
    glm::vec3 p = position();
    glm::quat q = rotation();
    glm::vec3 s = lossyScale();
    self->reparent(target);
    if (worldPositionStays) {
        setPosition(p);
        setRotation(q);
        glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        _localScale = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                       ps.z != 0 ? s.z / ps.z : s.z};
    }
}

std::size_t Transform::childCount() const {
    return gameObject() ? gameObject()->children().size() : 0;
}

Transform* Transform::getChild(std::size_t index) const {
    if (!gameObject() || index >= gameObject()->children().size()) return nullptr;
    return gameObject()->children()[index]->transform();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (t && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : t->gameObject()->children())
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

} // namespace engine
