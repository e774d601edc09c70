/*
 * Computes a rectangle's size and position from its anchors, pivot, anchored position and size
 * delta. Sizes are not stored: rect() asks parentRect(), which asks the parent's rect(), up to the
 * first parent that is not a rectangle. Changes travel the other way, as setters store a value and
 * layout() rewrites local positions down through the children.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    if (!p || !p->isRect()) return Rect{};
    return static_cast<const RectTransform*>(p)->rect();
}

// For a parent spanning x -100 to 100, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 =
// -50.
glm::vec2 RectTransform::anchorReference(const Rect& parent) const {
    const glm::vec2 boxMin = parent.min() + _anchorMin * parent.size();
    const glm::vec2 boxMax = parent.min() + _anchorMax * parent.size();
    return boxMin + (boxMax - boxMin) * _pivot;
}

Rect RectTransform::rect() const {
    const Rect p = parentRect();
    // Anchors 0.25 and 0.75 in a parent 200 wide with a size delta of 20 give 120; pivot 0.5 then
    // puts the corner at -60. Nothing clamps the size, so a negative size delta can make it
    // negative.
    const glm::vec2 size = (_anchorMax - _anchorMin) * p.size() + _sizeDelta;
    const glm::vec2 corner = -_pivot * size;
    return Rect{corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rectInParent() const {
    const Rect own = rect();
    const glm::vec2 pivotAt(localPosition());
    return Rect{pivotAt.x + own.x, pivotAt.y + own.y, own.width, own.height};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    return {transformPoint({r.x, r.y, 0.0f}), transformPoint({r.x, r.y + r.height, 0.0f}),
            transformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            transformPoint({r.x + r.width, r.y, 0.0f})};
}

void RectTransform::setAnchorMin(glm::vec2 a) {
    _anchorMin = a;
    layout();
}
void RectTransform::setAnchorMax(glm::vec2 a) {
    _anchorMax = a;
    layout();
}
// Sets both before a single layout(), so the children are not laid out once for a half-changed
// anchor box.
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    layout();
}
void RectTransform::setPivot(glm::vec2 p) {
    _pivot = p;
    layout();
}
void RectTransform::setAnchoredPosition(glm::vec2 p) {
    _anchoredPosition = p;
    const glm::vec2 at = anchorReference(parentRect()) + _anchoredPosition;
    writeLocalPosition({at.x, at.y, localPosition().z}); // the size is unchanged: children stay
}
void RectTransform::setSizeDelta(glm::vec2 s) {
    _sizeDelta = s;
    layout();
}

void RectTransform::layout() {
    const glm::vec2 at = anchorReference(parentRect()) + _anchoredPosition;
    writeLocalPosition({at.x, at.y, localPosition().z});
    layoutChildren();
}

void RectTransform::layoutChildren() {
    const GameObject* g = gameObject();
    if (!g) return;
    for (const auto& child : g->children())
        if (Transform* t = child->transform(); t->isRect()) static_cast<RectTransform*>(t)->layout();
}

// The inverse of the placement in layout(): local x 30 with the reference at -50 stores 80, and a
// later layout gives 30 again.
void RectTransform::adoptLocalPosition() {
    _anchoredPosition = glm::vec2(localPosition()) - anchorReference(parentRect());
}

// Copies the fields only; neither the local position nor the children are updated here.
void RectTransform::copyLayoutFrom(const RectTransform& source) {
    _anchorMin = source._anchorMin;
    _anchorMax = source._anchorMax;
    _pivot = source._pivot;
    _anchoredPosition = source._anchoredPosition;
    _sizeDelta = source._sizeDelta;
}

} // namespace engine
