// Procedural meshes: flat faces wound clockwise seen from outside, bounds, baking with transforms.
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine::render;

// Every triangle: its normal points away from `inside`, its vertices share it, and its corners are
// clockwise seen from outside (with our left-handed axes, cross(b - a, c - a) points outward).
void expectClosedOutward(const Mesh& mesh, glm::vec3 inside) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        // A triangle without area would give a NaN normal, and the comparisons below fail on NaN.
        glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
        // This holds for a correct mesh only if `inside` lies behind the plane of every face, so
        // the shape should be convex and the point not on its surface.
        EXPECT_GT(glm::dot(n, centre - inside), 0.0f) << "triangle " << i / 3;
        EXPECT_NEAR(glm::dot(n, a.normal), 1.0f, 1e-4f);
        // Exact equality is meant: the three corners carry copies of one face normal, not a
        // smoothed one.
        EXPECT_EQ(a.normal, b.normal);
        EXPECT_EQ(a.normal, c.normal);
    }
}

TEST(MeshBuilder, ShapesAreFlatShadedAndFaceOutward) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        std::size_t triangles;
        glm::vec3 min, max;
    };
    // The counts are summed by face. An 8-sided cylinder has 2 triangles per side and 6 in each
    // octagonal cap, 16 + 12 = 28. The wedge has three four-sided faces and two triangular ends, 6
    // + 2 = 8.
    const Case cases[] = {
        {"box", MeshBuilder().box({2, 1, 4}).build(), 12, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"cylinder",
         MeshBuilder().cylinder(0.5f, 2, 8).build(),
         8 * 2 + 2 * 6,
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"wedge",
         MeshBuilder().wedge({2, 1, 3}).build(),
         2 + 2 + 2 + 1 + 1,
         {-1, -0.5f, -1.5f},
         {1, 0.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles);
        EXPECT_NEAR(c.mesh->bounds().min.x, c.min.x, 1e-5f);
        EXPECT_NEAR(c.mesh->bounds().max.y, c.max.y, 1e-5f);
        EXPECT_NEAR(c.mesh->bounds().max.z, c.max.z, 1e-5f);
        // The slope of the wedge runs through the origin, where the outward test would give zero,
        // so its inside point is moved down and back. At z = -0.5 the slope is at y = 0.17, well
        // above -0.2. The name is a char pointer, so it is compared as a std::string to compare
        // text and not addresses.
        expectClosedOutward(*c.mesh, glm::vec3(0.0f, c.name == std::string("wedge") ? -0.2f : 0.0f,
                                               c.name == std::string("wedge") ? -0.5f : 0.0f));
    }
}

TEST(MeshBuilder, WedgeSlopesDownTowardTheFront) {
    auto wedge = MeshBuilder().wedge({2, 1, 2}).build();
    // A depth of 2 spans z from -1 to 1, so this limit picks just the front vertices; a height of
    // 1 puts the floor at y = -0.5.
    for (const Vertex& v : wedge->vertices())
        if (v.position.z > 0.99f) {
            EXPECT_NEAR(v.position.y, -0.5f, 1e-5f); // the front edge is on the floor
        }
}

TEST(MeshBuilder, PlaneFacesUpWithTiledTextureCoordinates) {
    auto plane = MeshBuilder().plane(10, 20, glm::vec4(1), glm::mat4(1.0f), {2, 4}).build();
    ASSERT_EQ(plane->triangleCount(), 2u);
    for (const Vertex& v : plane->vertices()) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        EXPECT_LE(v.uv.x, 2.0f);
        EXPECT_LE(v.uv.y, 4.0f);
    }
    // A plane encloses nothing; a point below it serves as the inside, which makes up the outward
    // side.
    expectClosedOutward(*plane, {0, -1, 0});
}

TEST(MeshBuilder, AppendBakesTransformTintAndKeepsWindingUnderMirroring) {
    auto box = MeshBuilder().box(glm::vec3(1.0f), {1, 0.5f, 0.5f, 1}).build();
    MeshBuilder merged("Street");
    // The scale applies first, then the move: the unit box becomes 2 wide and spans x from 9 to
    // 11.
    glm::mat4 moved = glm::translate(glm::mat4(1.0f), {10, 0, 0}) * glm::scale(glm::mat4(1.0f), {2, 1, 1});
    // A negative scale on one axis reverses the winding, so append() has to swap corners back or
    // these faces would point inward. This copy spans x from -10.5 to -9.5.
    glm::mat4 mirrored =
        glm::translate(glm::mat4(1.0f), {-10, 0, 0}) * glm::scale(glm::mat4(1.0f), {-1, 1, 1});
    merged.append(*box, moved, {0.5f, 1, 1, 1});
    // Each copy is also built alone, because the outward check takes a single inside point and the
    // merged street has two separate boxes.
    auto right = MeshBuilder().append(*box, moved).build();
    auto left = MeshBuilder().append(*box, mirrored).build();
    merged.append(*box, mirrored);
    auto street = merged.build();
    EXPECT_EQ(street->triangleCount(), 24u);
    EXPECT_EQ(street->bounds().min.x, -10.5f);
    EXPECT_EQ(street->bounds().max.x, 11.0f);
    // Vertices keep the order of the append() calls, so the first belongs to the tinted copy; 0.5
    // * 255 = 127.5 rounds to 128.
    EXPECT_EQ(street->vertices()[0].color, glm::u8vec4(128, 128, 128, 255)); // 1 * 0.5, 0.5 * 1
    expectClosedOutward(*right, {10, 0, 0});
    expectClosedOutward(*left, {-10, 0, 0});
    EXPECT_EQ(merged.vertexCount(), 0u); // build() empties the builder
}

TEST(MeshBuilder, FaceAcceptsEitherCornerOrder) {
    const glm::vec3 square[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const glm::vec3 reversed[] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}};
    // In this list the arrays decay to pointers, so the span below needs its length spelled out.
    for (const auto& corners : {square, reversed}) {
        MeshBuilder b;
        // The normal passed in decides the facing. The corners of `square` by themselves give a
        // normal of (0, -1, 0) and must be turned round; those of `reversed` already point up.
        b.face(std::span(corners, 4), {0, 1, 0}, glm::vec4(1));
        auto m = b.build();
        expectClosedOutward(*m, {0.5f, -1, 0.5f});
    }
}

TEST(Mesh, TrianglesWithIndicesPastTheVerticesAreDropped) {
    std::vector<Vertex> v(3);
    // Of the seven indices, 0 1 2 is kept, 0 1 7 is dropped because there are only 3 vertices, and
    // the last 2 does not complete a triangle.
    Mesh m("Broken", v, {0, 1, 2, 0, 1, 7, 2});
    EXPECT_EQ(m.triangleCount(), 1u);
    std::uint64_t version = m.version();
    // The version must rise even though the same triangle is set again.
    m.set(v, {0, 1, 2});
    EXPECT_GT(m.version(), version);
}

} // namespace
