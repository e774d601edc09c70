/*
 * Places a group's children in three steps: measure them, have the subclass compute one slot each,
 * and write the slots back as anchors, size and position. apply() owns the shared steps, while the
 * subclasses only copy their settings into the structs of LayoutMath.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Interface.h"

namespace engine::ui {

void LayoutGroup::onEnable() {
    Interface::current().setRole(*this, Interface::LAYOUT_GROUP, true);
}

void LayoutGroup::onDisable() {
    Interface::current().setRole(*this, Interface::LAYOUT_GROUP, false);
}

void LayoutGroup::apply() {
    Transform* own = transform();
    if (!own || !own->isRect()) return;
    const Rect groupRect = static_cast<RectTransform*>(own)->rect();
    _children.clear();
    _sizes.clear();
    for (const auto& child : gameObject()->children()) {
        // Skipped children take no slot, so the others close up. _children and _sizes are filled
        // together because the same index must mean the same child in both.
        if (!child->activeSelf() || !child->transform()->isRect()) continue;
        auto* rt = static_cast<RectTransform*>(child->transform());
        _children.push_back(rt);
        _sizes.push_back(rt->rect().size());
    }
    if (_children.empty()) return;
    // Resizing keeps values from the previous run, so computeSlots must write every slot.
    _slots.resize(_children.size());
    computeSlots(groupRect.size(), _sizes, _slots);

    // Anchored at the group's top-left corner: the slot's top-left is (x, -y) from there.
    const glm::vec2 topLeft{0.0f, 1.0f};
    for (std::size_t i = 0; i < _children.size(); ++i) {
        RectTransform& rt = *_children[i];
        const LayoutSlot& s = _slots[i];
        if (rt.anchorMin() != topLeft || rt.anchorMax() != topLeft) rt.setAnchors(topLeft, topLeft);
        const glm::vec2 size{s.width, s.height};
        if (rt.sizeDelta() != size) rt.setSizeDelta(size);
        const glm::vec2 pivot = rt.pivot();
        // The pivot's height counts from the bottom while slots count from the top, hence 1 -
        // pivot.y. A 100x40 slot at (10, 20) with pivot (0.5, 0) gives (60, -60), the middle of
        // its bottom edge.
        const glm::vec2 at{s.x + s.width * pivot.x, -(s.y + s.height * (1.0f - pivot.y))};
        if (rt.anchoredPosition() != at) rt.setAnchoredPosition(at);
    }
}

void HorizontalOrVerticalLayoutGroup::computeSlots(glm::vec2 groupSize, const std::vector<glm::vec2>& sizes,
                                                   std::vector<LayoutSlot>& slots) {
    LinearLayout l;
    l.axis = _axis;
    l.padding = padding;
    l.spacing = spacing;
    l.alignment = childAlignment;
    l.controlChildWidth = childControlWidth;
    l.controlChildHeight = childControlHeight;
    layoutLinear(l, groupSize, sizes, slots);
}

// The children's own sizes are ignored: every slot gets cellSize, and the number of slots alone
// sets the number of cells.
void GridLayoutGroup::computeSlots(glm::vec2 groupSize, const std::vector<glm::vec2>&,
                                   std::vector<LayoutSlot>& slots) {
    GridLayout g;
    g.padding = padding;
    g.cellSize = cellSize;
    g.spacing = spacing;
    g.startCorner = startCorner;
    g.startAxis = startAxis;
    g.alignment = childAlignment;
    g.constraint = constraint;
    g.constraintCount = constraintCount;
    layoutGrid(g, groupSize, slots);
}

} // namespace engine::ui
