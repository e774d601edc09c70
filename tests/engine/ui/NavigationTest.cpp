// Focus moves between buttons as a player expects: along rows and columns of a grid, over disabled
// buttons, not past the edge, and to the nearest button when nothing is in line.
#include "engine/ui/Navigation.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::render::Rect;
using engine::ui::findNeighbour;
using engine::ui::MoveDirection;

// A 3 x 3 grid of 100 x 50 buttons, 10 apart; index = row * 3 + column.
Rect cell(int row, int column) {
    return {float(column) * 110.0f, float(row) * 60.0f, 100.0f, 50.0f};
}

class GridNavigation : public testing::Test {
  protected:
    GridNavigation() {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                rects.push_back(cell(r, c));
    }
    // The cell the move lands on, as row * 3 + column, or -1; `gone` are left out of the
    // candidates (disabled buttons).
    int move(int from, MoveDirection d, std::vector<int> gone = {}) {
        std::vector<Rect> candidates;
        std::vector<int> index;
        for (int i = 0; i < 9; ++i)
            if (std::find(gone.begin(), gone.end(), i) == gone.end())
                candidates.push_back(rects[std::size_t(i)]), index.push_back(i);
        int skip = -1;
        for (std::size_t i = 0; i < index.size(); ++i)
            if (index[i] == from) skip = int(i);
        int found = findNeighbour(rects[std::size_t(from)], candidates, d, skip);
        return found < 0 ? -1 : index[std::size_t(found)];
    }
    std::vector<Rect> rects;
};

TEST_F(GridNavigation, ArrowsStepAlongRowsAndColumns) {
    struct Case {
        int from;
        MoveDirection d;
        int to;
    };
    const Case cases[] = {{4, MoveDirection::LEFT, 3},  {4, MoveDirection::RIGHT, 5},
                          {4, MoveDirection::UP, 1},    {4, MoveDirection::DOWN, 7},
                          {0, MoveDirection::RIGHT, 1}, {8, MoveDirection::UP, 5},
                          {6, MoveDirection::RIGHT, 7}, {2, MoveDirection::DOWN, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " dir " << int(c.d));
        EXPECT_EQ(move(c.from, c.d), c.to);
    }
}

TEST_F(GridNavigation, EdgesStayAndDisabledButtonsAreSteppedOver) {
    EXPECT_EQ(move(2, MoveDirection::RIGHT), -1);
    EXPECT_EQ(move(0, MoveDirection::UP), -1);
    EXPECT_EQ(move(6, MoveDirection::LEFT), -1);
    EXPECT_EQ(move(8, MoveDirection::DOWN), -1);
    // The same row's far button beats the nearer one diagonally below.
    EXPECT_EQ(move(0, MoveDirection::RIGHT, {1}), 2);
    EXPECT_EQ(move(6, MoveDirection::UP, {3}), 0);
    // With the whole rest of the row gone, the move goes to the nearest button in that direction.
    EXPECT_EQ(move(0, MoveDirection::RIGHT, {1, 2}), 4);
    // Nothing to the right at all.
    EXPECT_EQ(move(3, MoveDirection::RIGHT, {4, 5, 1, 2, 7, 8}), -1);
}

TEST(NavigationTest, UnevenLayoutsPickTheClosestInLine) {
    // A wide play button under a row of three: down from any of the three reaches it, and up from
    // it goes to the one above its centre.
    std::vector<Rect> r{{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {60, 100, 200, 60}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(findNeighbour(r[std::size_t(i)], r, MoveDirection::DOWN, i), 3) << i;
    EXPECT_EQ(findNeighbour(r[3], r, MoveDirection::UP, 3), 1);
    // Beside a column of small buttons, a tall one is in line with each of them.
    std::vector<Rect> c{{0, 0, 50, 40}, {0, 50, 50, 40}, {0, 100, 50, 40}, {100, 0, 80, 140}};
    EXPECT_EQ(findNeighbour(c[2], c, MoveDirection::RIGHT, 2), 3);
    EXPECT_EQ(findNeighbour(c[3], c, MoveDirection::LEFT, 3), 1);
}

} // namespace
