#pragma once
// Where a layout group puts its children, as plain arithmetic: slots in the group's rectangle
// measured from its top-left corner (x right, y down), so the numbers read like the layout looks.
// The layout group components (LayoutGroup.h) turn the slots into their children's rectangles.
#include "engine/ui/Alignment.h"

#include <glm/glm.hpp>
#include <span>

namespace engine::ui {

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

struct LayoutSlot {
    float x = 0.0f, y = 0.0f; // top-left corner, from the group's top-left corner, y down
    float width = 0.0f, height = 0.0f;
    bool operator==(const LayoutSlot&) const = default;
};

enum class LayoutAxis { HORIZONTAL, VERTICAL };

// A row (HORIZONTAL) or a column (VERTICAL) of children in order, `spacing` apart, inside the group
// less its padding. `sizes` are the children's own sizes. When the group controls a dimension, the
// children get an equal share of the length along the row (less the spacing), or the whole inner
// breadth across it; otherwise they keep their size and the block is placed by `alignment`.
struct LinearLayout {
    LayoutAxis axis = LayoutAxis::HORIZONTAL;
    Padding padding;
    float spacing = 0.0f;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
};
// Writes one slot per size into `out` (which must be as long as `sizes`).
void layoutLinear(const LinearLayout& layout, glm::vec2 groupSize, std::span<const glm::vec2> sizes,
                  std::span<LayoutSlot> out);

// Cells of one size in rows and columns, filled from `startCorner` along `startAxis`.
struct GridLayout {
    enum class Corner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };
    enum class Constraint {
        FLEXIBLE,           // as many columns (or rows) as fit
        FIXED_COLUMN_COUNT, // `constraintCount` columns
        FIXED_ROW_COUNT,    // `constraintCount` rows
    };
    Padding padding;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UPPER_LEFT;
    LayoutAxis startAxis = LayoutAxis::HORIZONTAL;
    TextAnchor alignment = TextAnchor::UPPER_LEFT; // of the block of cells in the group
    Constraint constraint = Constraint::FLEXIBLE;
    int constraintCount = 2;
};
// Writes the first out.size() cells into `out`.
void layoutGrid(const GridLayout& layout, glm::vec2 groupSize, std::span<LayoutSlot> out);

} // namespace engine::ui
