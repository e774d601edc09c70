// Where the layout groups put their children: rows and columns with padding, spacing and
// alignment, children that keep or get their size, and grids filled from each corner.
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace engine::ui;

std::vector<LayoutSlot> linear(const LinearLayout& l, glm::vec2 group, std::vector<glm::vec2> sizes) {
    std::vector<LayoutSlot> out(sizes.size());
    layoutLinear(l, group, sizes, out);
    return out;
}

std::vector<LayoutSlot> grid(const GridLayout& g, glm::vec2 group, int n) {
    std::vector<LayoutSlot> out(static_cast<std::size_t>(n));
    layoutGrid(g, group, out);
    return out;
}

TEST(LayoutMathTest, RowKeepsSizesAndAlignsTheBlock) {
    LinearLayout row;
    row.padding = {10, 20, 5, 5};
    row.spacing = 10;
    const std::vector<glm::vec2> three(3, glm::vec2(100, 40));
    // 3 x 100 + 2 x 10 = 320 wide in an inner width of 800 - 30 = 770, inner height 90.
    struct Case {
        TextAnchor alignment;
        float firstX, y;
    };
    const Case cases[] = {{TextAnchor::UPPER_LEFT, 10, 5},
                          {TextAnchor::MIDDLE_CENTER, 10 + (770 - 320) * 0.5f, 5 + 25},
                          {TextAnchor::LOWER_RIGHT, 10 + 770 - 320, 5 + 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        row.alignment = c.alignment;
        auto slots = linear(row, {800, 100}, three);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(slots[std::size_t(i)], (LayoutSlot{c.firstX + 110.0f * float(i), c.y, 100, 40}));
    }
}

TEST(LayoutMathTest, ControlledChildrenShareTheLength) {
    LinearLayout row;
    row.padding = {10, 10, 10, 10};
    row.spacing = 20;
    row.controlChildWidth = true;
    row.controlChildHeight = true;
    // Inner 480 x 80; (480 - 2 x 20) / 3 each.
    auto slots = linear(row, {500, 100}, {{1, 1}, {50, 5}, {999, 999}});
    const float w = 440.0f / 3.0f;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slots[std::size_t(i)], (LayoutSlot{10 + (w + 20) * float(i), 10, w, 80}));

    // A column: the same along y; sizes of their own across when not controlled.
    LinearLayout column;
    column.axis = LayoutAxis::VERTICAL;
    column.spacing = 5;
    column.alignment = TextAnchor::UPPER_CENTER;
    auto stacked = linear(column, {200, 300}, {{100, 30}, {50, 20}});
    EXPECT_EQ(stacked[0], (LayoutSlot{50, 0, 100, 30}));
    EXPECT_EQ(stacked[1], (LayoutSlot{75, 35, 50, 20}));
}

TEST(LayoutMathTest, GridFlexibleFillsRowsFromTheTopLeft) {
    GridLayout g;
    g.padding = {10, 10, 10, 10};
    g.cellSize = {100, 80};
    g.spacing = {10, 10};
    // Inner width 340 fits 3 columns (3 x 100 + 2 x 10 = 320); 7 cells make 3 rows.
    auto cells = grid(g, {360, 400}, 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[std::size_t(i)],
                  (LayoutSlot{10 + 110.0f * float(i % 3), 10 + 90.0f * float(i / 3), 100, 80}));
    }
    // Centred: the 320 x 260 block sits in the middle of the 340 x 380 inside.
    g.alignment = TextAnchor::MIDDLE_CENTER;
    EXPECT_EQ(grid(g, {360, 400}, 7)[0], (LayoutSlot{20, 70, 100, 80}));
    // Fewer cells than a row: the block is as wide as the cells.
    EXPECT_EQ(grid(g, {360, 400}, 2)[0],
              (LayoutSlot{10 + (340 - 210) * 0.5f, 10 + (380 - 80) * 0.5f, 100, 80}));
}

TEST(LayoutMathTest, GridConstraintsCornersAndAxis) {
    GridLayout g;
    g.cellSize = {10, 10};
    struct Case {
        GridLayout::Constraint constraint;
        int count;
        GridLayout::Corner corner;
        LayoutAxis axis;
        int index;
        float x, y;
    };
    using C = GridLayout::Constraint;
    using K = GridLayout::Corner;
    const Case cases[] = {
        {C::FIXED_COLUMN_COUNT, 2, K::UPPER_LEFT, LayoutAxis::HORIZONTAL, 3, 10, 10}, // row 1, column 1
        {C::FIXED_COLUMN_COUNT, 2, K::UPPER_LEFT, LayoutAxis::HORIZONTAL, 4, 0, 20},
        {C::FIXED_ROW_COUNT, 2, K::UPPER_LEFT, LayoutAxis::VERTICAL, 3, 10, 10}, // column 1, row 1
        {C::FIXED_ROW_COUNT, 2, K::UPPER_LEFT, LayoutAxis::VERTICAL, 4, 20, 0},
        {C::FIXED_COLUMN_COUNT, 2, K::UPPER_RIGHT, LayoutAxis::HORIZONTAL, 0, 10, 0},
        {C::FIXED_COLUMN_COUNT, 2, K::LOWER_LEFT, LayoutAxis::HORIZONTAL, 0, 0, 20},
        {C::FIXED_COLUMN_COUNT, 2, K::LOWER_RIGHT, LayoutAxis::HORIZONTAL, 1, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.constraint) << " corner " << int(c.corner) << " #" << c.index);
        g.constraint = c.constraint;
        g.constraintCount = c.count;
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        LayoutSlot s = grid(g, {1000, 1000}, 5)[std::size_t(c.index)];
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
    }
    // A group narrower than one cell still has one column.
    g.constraint = C::FLEXIBLE;
    g.startCorner = K::UPPER_LEFT;
    g.startAxis = LayoutAxis::HORIZONTAL;
    auto cells = grid(g, {5, 1000}, 3);
    EXPECT_EQ(cells[2].x, 0);
    EXPECT_EQ(cells[2].y, 20);
}

} // namespace
