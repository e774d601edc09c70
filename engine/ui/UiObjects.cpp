/*
 * Both functions create the object, parent it, then set its rectangle. With coinciding anchors the
 * size delta is the size itself; with stretched anchors it is the difference from the parent's
 * size.
 */
#include "engine/ui/UiObjects.h"

#include "engine/core/RectTransform.h"

namespace engine::ui {

GameObject* createUi(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size) {
    GameObject* g = GameObject::createUi(name);
    if (parent) g->transform()->setParent(parent->transform(), false);
    RectTransform* r = g->rectTransform();
    r->setAnchors(anchor, anchor);
    r->setPivot(anchor);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return g;
}

GameObject* createStretched(GameObject* parent, std::string_view name, Padding inset) {
    GameObject* g = GameObject::createUi(name);
    if (parent) g->transform()->setParent(parent->transform(), false);
    RectTransform* r = g->rectTransform();
    r->setAnchors({0, 0}, {1, 1});
    r->setPivot({0.5f, 0.5f});
    r->setSizeDelta({-(inset.left + inset.right), -(inset.top + inset.bottom)});
    // Moves the centre to make the insets uneven: in a parent 200 wide, left 10 and right 30 give
    // width 160 and shift -10, so it spans 10 to 170.
    r->setAnchoredPosition({(inset.left - inset.right) * 0.5f, (inset.bottom - inset.top) * 0.5f});
    return g;
}

} // namespace engine::ui
