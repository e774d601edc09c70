/*
 * Computes slots for a row or column and for a grid from the arguments alone. Both functions take
 * the space inside the padding, work out how much the block of children needs, shift it by the
 * alignment's fraction of what is left over, and then write the slots in child order. With no
 * slots to fill they return at once.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void layoutLinear(const LinearLayout& layout, glm::vec2 groupSize, std::span<const glm::vec2> sizes,
                  std::span<LayoutSlot> out) {
    const std::size_t n = std::min(sizes.size(), out.size());
    if (n == 0) return;
    const bool horizontal = layout.axis == LayoutAxis::HORIZONTAL;
    const Padding& p = layout.padding;
    const glm::vec2 inner{std::max(groupSize.x - p.left - p.right, 0.0f),
                          std::max(groupSize.y - p.top - p.bottom, 0.0f)};
    // Along the row (main) and across it (cross), in the row's own terms.
    const int main = horizontal ? 0 : 1, cross = horizontal ? 1 : 0;
    const bool controlMain = horizontal ? layout.controlChildWidth : layout.controlChildHeight;
    const bool controlCross = horizontal ? layout.controlChildHeight : layout.controlChildWidth;
    // The early return guarantees n >= 1, so the unsigned n - 1 cannot wrap round.
    const float gaps = layout.spacing * float(n - 1);
    // Two children in an inner width of 300 with spacing 20 get (300 - 20) / 2 = 140 each. Gaps
    // wider than the group give 0, not a negative size.
    const float share = std::max((inner[main] - gaps) / float(n), 0.0f);

    float total = gaps;
    for (std::size_t i = 0; i < n; ++i)
        total += controlMain ? share : sizes[i][main];
    const glm::vec2 fraction{horizontalFraction(layout.alignment), verticalFraction(layout.alignment)};
    const glm::vec2 origin{p.left, p.top};

    // The leftover is negative when the children overflow: with inner 100, total 120 and fraction
    // 0.5 the row starts 10 before the padding edge and sticks out equally at both ends.
    float pen = origin[main] + (inner[main] - total) * fraction[main];
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 size = sizes[i];
        if (controlMain) size[main] = share;
        if (controlCross) size[cross] = inner[cross];
        glm::vec2 at;
        at[main] = pen;
        at[cross] = origin[cross] + (inner[cross] - size[cross]) * fraction[cross];
        out[i] = {at.x, at.y, size.x, size.y};
        pen += size[main] + layout.spacing;
    }
}

void layoutGrid(const GridLayout& layout, glm::vec2 groupSize, std::span<LayoutSlot> out) {
    const int n = int(out.size());
    if (n == 0) return;
    const Padding& p = layout.padding;
    const glm::vec2 cell = glm::max(layout.cellSize, glm::vec2(0.0f));
    const glm::vec2 spacing = layout.spacing;
    const glm::vec2 inner{groupSize.x - p.left - p.right, groupSize.y - p.top - p.bottom};
    // k cells need k * cell + (k - 1) * gap, so one gap is added to the length before dividing:
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
    // from losing a cell that fits exactly. The guard avoids dividing by zero, and the result is
    // at least 1.
    auto fitting = [](float length, float cellLength, float gap) {
        if (cellLength + gap <= 0.0f) return 1;
        return std::max(1, int(std::floor((length + gap + 0.001f) / (cellLength + gap))));
    };
    // At least 1, because the count is a divisor below.
    const int count = std::max(layout.constraintCount, 1);
    int columns = 1, rows = 1;
    switch (layout.constraint) {
    case GridLayout::Constraint::FIXED_COLUMN_COUNT:
        columns = count;
        // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
        break;
    case GridLayout::Constraint::FIXED_ROW_COUNT:
        rows = count;
        columns = (n + rows - 1) / rows;
        break;
    case GridLayout::Constraint::FLEXIBLE:
        columns = fitting(inner.x, cell.x, spacing.x);
        rows = fitting(inner.y, cell.y, spacing.y);
        break;
    }
    const bool horizontal = layout.startAxis == LayoutAxis::HORIZONTAL;
    const int perLine = horizontal ? columns : rows;
    const int lines = (n + perLine - 1) / perLine;
    // The clamps leave out columns and rows that no cell reaches, so alignment works on the block
    // really filled. Filling along rows, 4 cells with 3 fixed rows get 2 columns and so 2 lines,
    // and usedRows becomes 2.
    const int usedColumns = horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);

    const glm::vec2 required{float(usedColumns) * cell.x + float(usedColumns - 1) * spacing.x,
                             float(usedRows) * cell.y + float(usedRows - 1) * spacing.y};
    const glm::vec2 start{p.left + (inner.x - required.x) * horizontalFraction(layout.alignment),
                          p.top + (inner.y - required.y) * verticalFraction(layout.alignment)};
    const bool fromRight = layout.startCorner == GridLayout::Corner::UPPER_RIGHT ||
                           layout.startCorner == GridLayout::Corner::LOWER_RIGHT;
    const bool fromBottom = layout.startCorner == GridLayout::Corner::LOWER_LEFT ||
                            layout.startCorner == GridLayout::Corner::LOWER_RIGHT;
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block, so the block stays where alignment put it. With 3 columns
        // filled along rows, cell 3 is column 0 of row 1, and column 2 when starting from the
        // right.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        out[std::size_t(i)] = {start.x + float(column) * (cell.x + spacing.x),
                               start.y + float(row) * (cell.y + spacing.y), cell.x, cell.y};
    }
}

} // namespace engine::ui
