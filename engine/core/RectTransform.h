#pragma once
// The transform of interface objects: a rectangle laid out in its parent's rectangle. An object gets
// one in place of the plain Transform when it is made (GameObject::createUi, or create() and
// createTemplate() with TransformKind::RECT), and copies of templates keep it.
//
// Layout, in the parent rectangle's space (x right, y up; the parent's rect(), whose origin is the
// parent's pivot):
//     anchor box  = from parent.min + anchorMin * parent.size  to  parent.min + anchorMax * parent.size
//     size        = anchor box size + sizeDelta
//     local x, y  = the point of the anchor box at `pivot`, plus anchoredPosition
// so with both anchors at one point the size is sizeDelta and anchoredPosition is the pivot's offset
// from that point, and with stretched anchors sizeDelta is how much larger than the anchor box the
// rectangle is. The local position's x and y follow from the layout (setting them moves the
// anchored position), z is free, rotation and scale are the Transform's.
//
// A rectangle whose parent is not a rectangle (the root of an interface) lays out in an empty
// rectangle at the parent's origin: its size is its sizeDelta and its pivot sits at its anchored
// position. Whoever owns the root sets those (the canvas sets the size to the screen size divided by
// its scale factor).
#include "engine/core/Transform.h"

#include <array>

namespace engine {

struct Rect {
    float x = 0.0f; // the lower left corner
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

class RectTransform final : public Transform {
  public:
    RectTransform() : Transform(true) {}
    const char* typeName() const override { return "RectTransform"; }
    std::size_t objectSize() const override { return sizeof(RectTransform); }

    glm::vec2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(glm::vec2 a);
    glm::vec2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(glm::vec2 a);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return _pivot; }
    void setPivot(glm::vec2 p);
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    void setAnchoredPosition(glm::vec2 p);
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(glm::vec2 s);

    // The rectangle in this object's own space: its origin is the pivot.
    Rect rect() const;
    // The same rectangle in the parent rectangle's space (before this object's rotation and scale).
    Rect rectInParent() const;
    // The parent's rect(), or an empty rectangle at the origin when the parent is not a rectangle.
    Rect parentRect() const;
    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> worldCorners() const;

  private:
    friend class Transform;
    friend class Runtime;
    glm::vec2 anchorReference(const Rect& parent) const;
    // Places the pivot from the anchored position, then lays out the rectangles below.
    void layout();
    void layoutChildren();
    // After the local position was set directly: the anchored position follows it.
    void adoptLocalPosition();
    void copyLayoutFrom(const RectTransform& source);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};

} // namespace engine
