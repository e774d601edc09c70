#pragma once
// Layout groups place the rectangles of their object's active children (the garage's rows and grids
// of slot buttons): each child is anchored at the group's top-left corner and given its slot's
// position (and size, where the group controls it). The canvas runs the groups before it hit-tests
// and before it draws, parents before children, so a child that joins or leaves a group is in place
// in that frame. Values are written only when they change.
#include "engine/core/Component.h"
#include "engine/ui/LayoutMath.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UPPER_LEFT;

    // Places the children now.
    void apply();

  protected:
    LayoutGroup() = default;
    void onEnable() override;
    void onDisable() override;
    // Fills `slots` (one per child in `children`, whose own sizes are in `sizes`) for a group of
    // `groupSize`.
    virtual void computeSlots(glm::vec2 groupSize, const std::vector<glm::vec2>& sizes,
                              std::vector<LayoutSlot>& slots) = 0;

  private:
    std::vector<RectTransform*> _children;
    std::vector<glm::vec2> _sizes;
    std::vector<LayoutSlot> _slots;
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(LayoutAxis axis) : _axis(axis) {}
    void computeSlots(glm::vec2 groupSize, const std::vector<glm::vec2>& sizes,
                      std::vector<LayoutSlot>& slots) override;

  private:
    LayoutAxis _axis;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    LW_COMPONENT(HorizontalLayoutGroup)

  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(LayoutAxis::HORIZONTAL) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    LW_COMPONENT(VerticalLayoutGroup)

  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(LayoutAxis::VERTICAL) {}
};

// Cells of one size in rows and columns (GridLayout in LayoutMath.h has the settings' meaning).
class GridLayoutGroup : public LayoutGroup {
    LW_COMPONENT(GridLayoutGroup)

  public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridLayout::Corner startCorner = GridLayout::Corner::UPPER_LEFT;
    LayoutAxis startAxis = LayoutAxis::HORIZONTAL;
    GridLayout::Constraint constraint = GridLayout::Constraint::FLEXIBLE;
    int constraintCount = 2;

  protected:
    void computeSlots(glm::vec2 groupSize, const std::vector<glm::vec2>& sizes,
                      std::vector<LayoutSlot>& slots) override;
};

} // namespace engine::ui
