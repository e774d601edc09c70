// Geometry of the interface's images: horizontal and radial fills, nine-slice.
#include "engine/render/UiGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::render;
namespace ug = engine::render::ui_geometry;

// Builds triangle lists for filled and nine-sliced images and measures them by bounding box, area
// and texture coordinates, so the fill checks hold however a shape is cut into triangles. The
// rectangle lies off the origin and the region covers only part of the atlas, u 0.25 to 0.75 and v
// 0.5 to 1, which exposes a lost offset or scale in either space. The nine-slice tests do rely on
// vertex order: six vertices a quad, the top-left corner first, and the third vertex at the quad's
// bottom-right.
const Rect kRect{10, 20, 100, 60};
const AtlasRegion kRegion{0, 0, 32, 32, {0.25f, 0.5f}, {0.75f, 1.0f}};
const glm::u8vec4 kWhite{255, 255, 255, 255};

// Sums half the absolute cross product of two edges of each triangle, so winding does not matter.
// Overlapping triangles count twice, which lets a total above the expected area reveal them.
float area(const std::vector<UiVertex>& v) {
    float a = 0.0f;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

glm::vec4 extent(const std::vector<UiVertex>& v) { // min x, min y, max x, max y
    // Starts inside out so that the first vertex replaces all four values; an empty list would
    // return this inverted box.
    glm::vec4 e{1e9f, 1e9f, -1e9f, -1e9f};
    for (const UiVertex& u : v)
        e = {std::min(e.x, u.position.x), std::min(e.y, u.position.y), std::max(e.z, u.position.x),
             std::max(e.w, u.position.y)};
    return e;
}

TEST(UiGeometry, HorizontalFillCoversItsShareFromEitherSide) {
    struct Case {
        float amount;
        FillOrigin origin;
        glm::vec4 expected; // extent
        float u0, u1;       // texture coordinates across
    };
    // A quarter of the 100 pixel width is 25: from the left, x runs from 10 to 35 and u from 0.25
    // to 0.25 + 0.25 * 0.5 = 0.375; from the right, x starts at 110 - 25 = 85. The texture is
    // cropped along with the shape, not squeezed into it, and an amount of 1.7 counts as 1.
    for (const Case& c : {Case{0.25f, FillOrigin::LEFT, {10, 20, 35, 80}, 0.25f, 0.375f},
                          Case{0.25f, FillOrigin::RIGHT, {85, 20, 110, 80}, 0.625f, 0.75f},
                          Case{1.0f, FillOrigin::LEFT, {10, 20, 110, 80}, 0.25f, 0.75f},
                          Case{1.7f, FillOrigin::LEFT, {10, 20, 110, 80}, 0.25f, 0.75f}}) {
        SCOPED_TRACE(c.amount);
        std::vector<UiVertex> v;
        ug::appendHorizontalFill(v, kRect, kRegion, c.amount, c.origin, kWhite);
        ASSERT_EQ(v.size(), 6u);
        EXPECT_EQ(extent(v), c.expected);
        float umin = 1, umax = 0;
        for (const UiVertex& u : v) {
            umin = std::min(umin, u.uv.x);
            umax = std::max(umax, u.uv.x);
        }
        EXPECT_FLOAT_EQ(umin, c.u0);
        EXPECT_FLOAT_EQ(umax, c.u1);
    }
    // Zero and negative amounts must add no vertices at all, not a quad of zero width.
    std::vector<UiVertex> none;
    ug::appendHorizontalFill(none, kRect, kRegion, 0.0f, FillOrigin::LEFT, kWhite);
    ug::appendHorizontalFill(none, kRect, kRegion, -1.0f, FillOrigin::LEFT, kWhite);
    EXPECT_TRUE(none.empty());
}

TEST(UiGeometry, RadialFillQuartersAndHalvesAreExactWhateverTheAspect) {
    // With y growing downwards, clockwise from the top goes through the right side first.
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        glm::vec4 expected;
    };
    // The centre is (60, 50), so each quarter here fills the box between it and one corner.
    // Clockwise from the left climbs towards the top first, which gives the upper left box.
    for (const Case& c : {Case{0.25f, FillOrigin::TOP, true, {60, 20, 110, 50}},
                          Case{0.25f, FillOrigin::TOP, false, {10, 20, 60, 50}},
                          Case{0.5f, FillOrigin::TOP, true, {60, 20, 110, 80}},
                          Case{0.5f, FillOrigin::BOTTOM, true, {10, 20, 60, 80}},
                          Case{0.25f, FillOrigin::LEFT, true, {10, 20, 60, 50}},
                          Case{0.25f, FillOrigin::RIGHT, false, {60, 20, 110, 50}}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " origin " << int(c.origin) << " cw " << c.clockwise);
        std::vector<UiVertex> v;
        ug::appendRadialFill(v, kRect, kRegion, c.amount, c.origin, c.clockwise, kWhite);
        glm::vec4 e = extent(v);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(e[i], c.expected[i], 1e-3f);
        // The bounding box alone cannot tell a full quarter from a single triangle spanning the
        // same corner; the area can, being 0.25 * 100 * 60 = 1500 for the quarter.
        EXPECT_NEAR(area(v), c.amount * kRect.width * kRect.height, 0.05f);
    }
}

TEST(UiGeometry, RadialFillGrowsWithTheAmountAndCoversTheWholeAtOne) {
    float previous = 0.0f;
    // The amounts fall in all four quarters of the sweep, so a quarter that is skipped or drawn
    // wrongly is likely to break the strict growth or the final total.
    for (float amount : {0.05f, 0.2f, 0.4f, 0.65f, 0.8f, 0.99f, 1.0f}) {
        std::vector<UiVertex> v;
        ug::appendRadialFill(v, kRect, kRegion, amount, FillOrigin::TOP, true, kWhite);
        float a = area(v);
        EXPECT_GT(a, previous) << amount;
        previous = a;
    }
    EXPECT_NEAR(previous, kRect.width * kRect.height, 0.05f);
    std::vector<UiVertex> none;
    ug::appendRadialFill(none, kRect, kRegion, 0.0f, FillOrigin::TOP, true, kWhite);
    EXPECT_TRUE(none.empty());
}

TEST(UiGeometry, RadialFillTextureCoordinatesFollowThePosition) {
    std::vector<UiVertex> v;
    // An amount of 0.6 stops partway through the third quarter, so the shape also has a vertex
    // where the sweep cuts the border, not just corners and midpoints.
    ug::appendRadialFill(v, kRect, kRegion, 0.6f, FillOrigin::TOP, true, kWhite);
    for (const UiVertex& u : v) {
        // Turns the position into a share of the rectangle and maps that onto the region: the
        // centre (60, 50) is (0.5, 0.5) and must carry the texture coordinate (0.5, 0.75).
        glm::vec2 t = (u.position - glm::vec2(kRect.x, kRect.y)) / glm::vec2(kRect.width, kRect.height);
        glm::vec2 expected = glm::mix(kRegion.uv0, kRegion.uv1, t);
        EXPECT_NEAR(u.uv.x, expected.x, 1e-5f);
        EXPECT_NEAR(u.uv.y, expected.y, 1e-5f);
    }
}

TEST(UiGeometry, NineSliceKeepsCornersAndStretchesTheMiddle) {
    std::vector<UiVertex> v;
    ug::appendSliced(v, {0, 0, 200, 100}, kRegion, {8, 4, 8, 4}, kWhite);
    ASSERT_EQ(v.size(), 9u * 6u);
    // First quad: the top-left corner, 8 x 4 pixels, the region's first 8 x 4 texels.
    glm::vec4 corner = extent({v.begin(), v.begin() + 6});
    EXPECT_EQ(corner, glm::vec4(0, 0, 8, 4));
    // Eight of the region's 32 texels are a quarter of its 0.5 wide u range, giving 0.375; four
    // texels down give v = 0.5625.
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f + 8.0f / 32.0f * 0.5f);
    EXPECT_FLOAT_EQ(v[2].uv.y, 0.5f + 4.0f / 32.0f * 0.5f);
    // The middle quad spans what the borders leave.
    glm::vec4 middle = extent({v.begin() + 24, v.begin() + 30});
    EXPECT_EQ(middle, glm::vec4(8, 4, 192, 96));
    // With the corner and middle placed as expected, a sum equal to the whole rectangle speaks
    // against gaps and overlaps among the other quads.
    EXPECT_FLOAT_EQ(area(v), 200.0f * 100.0f);
}

TEST(UiGeometry, NineSliceBordersScaleOnScreenButNotInTheAtlas) {
    std::vector<UiVertex> v;
    ug::appendSliced(v, {0, 0, 200, 100}, kRegion, {8, 4, 8, 4}, kWhite, 1.5f);
    // The corner is 12 x 6 on screen and still the region's first 8 x 4 texels.
    glm::vec4 corner = extent({v.begin(), v.begin() + 6});
    EXPECT_EQ(corner, glm::vec4(0, 0, 12, 6));
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f + 8.0f / 32.0f * 0.5f);
    EXPECT_FLOAT_EQ(v[2].uv.y, 0.5f + 4.0f / 32.0f * 0.5f);
    EXPECT_FLOAT_EQ(area(v), 200.0f * 100.0f);
    // Scaled borders too wide for the rectangle shrink as unscaled ones do.
    v.clear();
    // The borders ask for 16 + 16 = 32 pixels in a width of 20, so each is cut to 10. The list is
    // cleared first because the call appends, and the first six vertices would otherwise still be
    // the earlier corner.
    ug::appendSliced(v, {0, 0, 20, 100}, kRegion, {8, 0, 8, 0}, kWhite, 2.0f);
    EXPECT_EQ(extent({v.begin(), v.begin() + 6}), glm::vec4(0, 0, 10, 100));
}

TEST(UiGeometry, NineSliceBordersShrinkWhenTheRectangleIsTooSmall) {
    std::vector<UiVertex> v;
    ug::appendSliced(v, {0, 0, 10, 100}, kRegion, {10, 0, 10, 0}, kWhite);
    // 20 pixels of border in 10: each side gets 5 and the middle column vanishes.
    glm::vec4 left = extent({v.begin(), v.begin() + 6});
    // The top border is 0, yet the first quad already spans the full height, so a corner cell
    // without height puts no vertices in the list. Code that finds quads by index can count on
    // nine only when no row or column is empty.
    EXPECT_EQ(left, glm::vec4(0, 0, 5, 100));
    EXPECT_FLOAT_EQ(area(v), 10.0f * 100.0f);
}

} // namespace
