// The unit meshes of the part shapes and the texture layout of textured parts.
#include "content/visuals/Shapes.h"

#include <gtest/gtest.h>

namespace {

using content::PART_SHAPE;
using content::visuals::layOut;
using content::visuals::makeUnitMesh;

TEST(Shapes, EachShapeFillsTheUnitBoxAroundItsOrigin) {
    struct Case {
        PART_SHAPE shape;
        int segments;
        glm::vec3 min, max;
        std::size_t triangles;
    };
    const Case cases[] = {
        {PART_SHAPE::BOX, 0, glm::vec3(-0.5f), glm::vec3(0.5f), 12},
        {PART_SHAPE::WEDGE, 0, glm::vec3(-0.5f), glm::vec3(0.5f), 8},
        {PART_SHAPE::CYLINDER, 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 12 * 2 + 2 * 10},
        {PART_SHAPE::SPHERE, 6, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 6 * 2 + 6 * 2 * 1},
        {PART_SHAPE::DISC, 20, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        auto mesh = makeUnitMesh(c.shape, c.segments);
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->bounds().min[axis], c.min[axis], 0.02f) << axis;
            EXPECT_NEAR(mesh->bounds().max[axis], c.max[axis], 0.02f) << axis;
        }
        // Flat faces: every normal is of unit length and white vertex colours.
        for (const auto& v : mesh->vertices()) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            EXPECT_EQ(glm::ivec3(v.color), glm::ivec3(255));
        }
    }
}

TEST(Shapes, RoundPartsGetSidesByTheirSize) {
    EXPECT_EQ(content::visuals::roundSegments(PART_SHAPE::CYLINDER, {0.2f, 9, 0.2f}), 6);
    EXPECT_EQ(content::visuals::roundSegments(PART_SHAPE::CYLINDER, {2, 0.7f, 2}), 12);
    EXPECT_EQ(content::visuals::roundSegments(PART_SHAPE::CYLINDER, {6, 10, 6}), 16);
    EXPECT_EQ(content::visuals::roundSegments(PART_SHAPE::SPHERE, {4, 2, 3}), 6); // a faceted rock
    EXPECT_EQ(content::visuals::roundSegments(PART_SHAPE::SPHERE, {30, 8, 24}), 10);
}

TEST(Shapes, ATexturedPartRepeatsItsTexturePerMetres) {
    auto box = makeUnitMesh(PART_SHAPE::BOX, 0);
    // A road: 14 m across, 60 m long, a texture repeat every 6 m.
    auto road = layOut(*box, {14, 0.1f, 60}, {{6, 6}});
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : road->vertices())
        if (v.normal.y > 0.9f) {
            lo = glm::min(lo, v.uv);
            hi = glm::max(hi, v.uv);
        }
    EXPECT_NEAR(hi.x - lo.x, 14.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(hi.y - lo.y, 60.0f / 6.0f, 1e-4f);
    // The geometry stays the unit box: the part's scale sizes it.
    EXPECT_EQ(road->bounds().max, box->bounds().max);
    EXPECT_EQ(road->indices(), box->indices());

    // A facade: windows on the walls from the ground up, none on the roof, faces shaded by the sun.
    auto tower = layOut(*box, {16, 40, 16}, {{24, 56}, true, true});
    float lowest = 1e9f;
    int shades = 0;
    std::uint8_t last = 0;
    for (const auto& v : tower->vertices()) {
        if (std::abs(v.normal.y) > 0.9f) {
            EXPECT_EQ(v.uv, glm::vec2(0.0f));
        } else {
            lowest = std::min(lowest, v.uv.y);
        }
        if (v.color.r != last) ++shades;
        last = v.color.r;
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-5f);
    EXPECT_GT(shades, 2); // faces toward the sun are brighter than those away from it
}

TEST(Shapes, ADiscFadesToItsRim) {
    auto disc = makeUnitMesh(PART_SHAPE::DISC, 16);
    int centres = 0;
    for (const auto& v : disc->vertices()) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        if (glm::length(v.position) < 1e-4f) {
            EXPECT_EQ(v.color.a, 255);
            ++centres;
        } else {
            EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
            EXPECT_EQ(v.color.a, 0);
        }
    }
    EXPECT_EQ(centres, 16);
}

} // namespace
