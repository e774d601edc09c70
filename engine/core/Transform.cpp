/*
 * Holds an object's placement relative to its parent and works out the world placement on demand.
 * Writes to the local values are followed by changed(), which marks this transform and everything
 * below it stale; without it readers would keep the old matrix. A later read through world() or
 * worldToLocalMatrix() refreshes the parent chain first, then this transform. World setters
 * convert their argument into the parent's space and go through the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Threads.h"

namespace engine {
namespace {

float inverseOrZero(float s) {
    return s != 0.0f ? 1.0f / s : 0.0f;
}

} // namespace

Transform::~Transform() {
    // A watch may outlive this transform, so each is unhooked here; with _transform null, its own
    // later unwatch() returns at once instead of walking a list that is gone.
    for (TransformWatch* w = _watches; w;) {
        TransformWatch* next = w->_next;
        w->_transform = nullptr;
        w->_next = nullptr;
        w = next;
    }
}

void TransformWatch::watch(Transform* transform) {
    if (transform == _transform) return;
    if (_transform) {
        // link is the address of the pointer leading to a watch, first the list head and then each
        // _next, so removing the first watch needs no special case.
        TransformWatch** link = &_transform->_watches;
        while (*link != this)
            link = &(*link)->_next;
        *link = _next;
        _next = nullptr;
    }
    _transform = transform;
    if (transform) {
        _next = transform->_watches;
        transform->_watches = this;
    }
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

// --- the cache ---

void Transform::refreshWorld() const {
    glm::mat4 local = glm::mat4_cast(_localRotation);
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition, 1.0f);
    if (const Transform* p = parent()) {
        // p->world() refreshes a stale parent first, up to the root. A fresh child therefore has
        // fresh ancestors, and changed() depends on that to stop early.
        const World& pw = p->world();
        _world._matrix = pw._matrix * local;
        _world._rotation = pw._rotation * _localRotation;
        _world._scale = pw._scale * _localScale;
    } else {
        _world._matrix = local;
        _world._rotation = _localRotation;
        _world._scale = _localScale;
    }
    _worldStale = false;
    ++_worldVersion;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    world(); // a fresh inverse implies a fresh world placement
    if (!_inverseStale) return _worldToLocal;
    // (T R S)^-1 = S^-1 R^T T^-1, with 1/0 taken as 0 so that a flattened axis maps to 0.
    const glm::vec3 inv{inverseOrZero(_localScale.x), inverseOrZero(_localScale.y),
                        inverseOrZero(_localScale.z)};
    const glm::mat3 rt = glm::transpose(glm::mat3_cast(_localRotation));
    glm::mat4 m(1.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            m[col][row] = rt[col][row] * inv[row];
    // At the root with x position 10, x scale 2 and no rotation this column holds -5, so world x
    // 14 maps to 0.5 * 14 - 5 = 2.
    m[3] = glm::vec4(-(glm::mat3(m) * _localPosition), 1.0f);
    const Transform* p = parent();
    _worldToLocal = p ? m * p->worldToLocalMatrix() : m;
    _inverseStale = false;
    return _worldToLocal;
}

void Transform::changed() {
    LW_MAIN_THREAD_ONLY("Transform change");
    // Several writes without a read between them walk the children at most once, since nothing
    // below a stale transform can be fresh.
    if (_worldStale) {
        _inverseStale = true; // everything below is stale already
        return;
    }
    markStale();
}

void Transform::markStale() {
    _worldStale = _inverseStale = true;
    for (TransformWatch* w = _watches; w; w = w->_next)
        w->worldPlacementChanged();
    const GameObject* g = gameObject();
    if (!g) return;
    for (const auto& child : g->children())
        if (Transform* t = child->transform(); !t->_worldStale) t->markStale();
}

void Transform::placed() {
    // The shared counter grows first, so the stamp is above any count read earlier: read 7, place,
    // and _placedAt is 8, which placedSince(7) finds.
    _placedAt = ++_placements;
}

bool Transform::placedSince(std::uint64_t since) const {
    // Parents are asked too, because placing a parent carries this transform along without
    // touching its own stamp.
    for (const Transform* t = this; t; t = t->parent())
        if (t->_placedAt > since) return true;
    return false;
}

void Transform::localPositionWritten() {
    if (_isRect) static_cast<RectTransform*>(this)->adoptLocalPosition();
}

// Leaves out localPositionWritten(), so a position computed by the layout is not fed back into the
// anchored position.
void Transform::writeLocalPosition(glm::vec3 p) {
    _localPosition = p;
    changed();
}

void Transform::copyLocalFrom(const Transform& source) {
    _localPosition = source._localPosition;
    _localRotation = source._localRotation;
    _localScale = source._localScale;
    if (_isRect && source._isRect)
        static_cast<RectTransform*>(this)->copyLayoutFrom(static_cast<const RectTransform&>(source));
    changed();
}

// --- local and world placement ---

void Transform::setLocalPosition(glm::vec3 p) {
    _localPosition = p;
    changed();
    placed();
    localPositionWritten();
}

void Transform::setLocalRotation(glm::quat q) {
    _localRotation = glm::normalize(q);
    changed();
}

void Transform::setLocalScale(glm::vec3 s) {
    _localScale = s;
    changed();
}

void Transform::setPosition(glm::vec3 world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(glm::quat world) {
    // World rotation is parent * local, so local is inverse(parent) * world: a parent turned 30
    // degrees and a wanted 90 about the same axis leave 60.
    const Transform* p = parent();
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::translate(glm::vec3 delta, Space space) {
    // SELF turns delta by the world rotation but does not scale it: moving 2 units under a parent
    // scaled by 4 changes the local position by 0.5.
    const glm::vec3 target = position() + (space == Space::SELF ? rotation() * delta : delta);
    const Transform* p = parent();
    _localPosition = p ? p->inverseTransformPoint(target) : target;
    changed(); // a move, not a placement: colliders are swept along it
    localPositionWritten();
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat e = math::euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::SELF)
        setLocalRotation(_localRotation * e);
    else
        setRotation(e * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
    glm::quat e = math::angleAxis(degrees, axis);
    if (space == Space::SELF)
        setLocalRotation(_localRotation * e);
    else
        setRotation(e * rotation());
}

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    setRotation(math::lookRotation(worldTarget - position(), worldUp));
}

// --- hierarchy ---

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return;
    if (newParent && newParent->isChildOf(this)) return; // would make a cycle
    // Read before reparent(), while the old parent chain still defines them.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    self->reparent(target);
    if (worldPositionStays) {
        // The world placement is unchanged, so this is neither a move nor a placement.
        _localPosition = newParent ? newParent->inverseTransformPoint(p) : p;
        _localRotation = glm::normalize(newParent ? glm::inverse(newParent->rotation()) * q : q);
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes 3. Under
        // a parent of 0 no local scale can restore it, so 6 is kept as it is.
        _localScale = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                       ps.z != 0 ? s.z / ps.z : s.z};
        changed();
        localPositionWritten();
        if (_isRect) static_cast<RectTransform*>(this)->layoutChildren(); // its size may follow the parent
    } else {
        placed();
        // A rectangle keeps its anchored position and takes its place in the new parent rectangle.
        if (_isRect) static_cast<RectTransform*>(this)->layout();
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
        // One path part per round: "a/b" looks for a, then for b among the children of a. The
        // first child with a matching name is taken, and a later namesake is not tried if the rest
        // is not found.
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
    // t is still this only when the path was empty, which gives null and not the transform itself.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; setParent() relies on that to
    // refuse parenting an object to itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

} // namespace engine
