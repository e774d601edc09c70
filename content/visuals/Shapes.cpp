/*
 * Builds low-poly geometry at unit size and adapts copies of it to a part's real size. A caller
 * picks a side count with roundSegments, gets the geometry from makeUnitMesh, and may pass it to
 * layOut together with the size. The result of layOut still has unit positions: the size only
 * shapes its texture coordinates and shading, so the part's scale must still be applied when
 * drawing. Nothing is cached here; each call to makeUnitMesh or layOut returns a new mesh.
 */
#include "content/visuals/Shapes.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

namespace content::visuals {

namespace {

using engine::render::Mesh;
using engine::render::MeshBuilder;

// A sphere of latitude bands, each face flat (a low-poly ball: dunes, rocks, buoys, palm crowns).
void sphere(MeshBuilder& b, int segments, int bands) {
    // Corner i of a ring, on a ball of radius 0.5. Ring 0 is the top pole and ring `bands` the
    // bottom one; i runs around Y starting at +Z, and i = segments closes the circle.
    auto at = [&](int ring, int i) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(bands);
        const float around = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return 0.5f * glm::vec3(std::sin(polar) * std::sin(around), std::cos(polar),
                                std::sin(polar) * std::cos(around));
    };
    for (int ring = 0; ring < bands; ++ring)
        for (int i = 0; i < segments; ++i) {
            // a and c are the upper edge of the patch, d and e the lower edge.
            const glm::vec3 a = at(ring, i), c = at(ring, i + 1), d = at(ring + 1, i),
                            e = at(ring + 1, i + 1);
            // The ball is centred on the origin, so the average of the corners already points out
            // of the face.
            const glm::vec3 outward = (a + c + d + e) * 0.25f;
            // On the first ring a and c are both the pole, so a quad would have an edge of no
            // length; a triangle avoids that. On the last ring the same holds for d and e.
            if (ring == 0) {
                const std::array<glm::vec3, 3> tri{a, d, e};
                b.face(tri, outward, glm::vec4(1.0f));
            } else if (ring == bands - 1) {
                const std::array<glm::vec3, 3> tri{a, c, d};
                b.face(tri, outward, glm::vec4(1.0f));
            } else {
                const std::array<glm::vec3, 4> quad{a, c, e, d};
                b.face(quad, outward, glm::vec4(1.0f));
            }
        }
}

// A fan around a centre; the rim's vertex colour is transparent, so a blended material fades out
// softly toward the edge (pools of lamp light, shallows) while an opaque one shows a plain disc.
std::shared_ptr<Mesh> disc(const std::string& name, int segments) {
    MeshBuilder b(name);
    auto rim = [&](int i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a));
    };
    for (int i = 0; i < segments; ++i) {
        const std::array<glm::vec3, 3> tri{glm::vec3(0.0f), rim(i), rim(i + 1)};
        b.face(tri, {0, 1, 0}, glm::vec4(1.0f));
    }
    // The whole fan is built opaque first; the alpha differs between corners of one face, so it is
    // written per vertex afterwards.
    std::shared_ptr<Mesh> flat = b.build();
    std::vector<engine::render::Vertex> vertices = flat->vertices();
    for (engine::render::Vertex& v : vertices) {
        // Rim corners lie 0.5 from the origin, so the small tolerance picks out just the middle
        // ones.
        const bool centre = glm::length(v.position) < 1e-4f;
        v.color.a = centre ? 255 : 0;
        // Maps -0.5..0.5 to 0..1: the rim point at x = 0.5, z = 0 gets (1, 0.5).
        v.uv = {0.5f + v.position.x, 0.5f + v.position.z};
    }
    flat->set(std::move(vertices), flat->indices());
    return flat;
}

const char* shapeName(PART_SHAPE shape) {
    switch (shape) {
    case PART_SHAPE::BOX:
        return "Box";
    case PART_SHAPE::WEDGE:
        return "Wedge";
    case PART_SHAPE::CYLINDER:
        return "Cylinder";
    case PART_SHAPE::SPHERE:
        return "Sphere";
    case PART_SHAPE::DISC:
        return "Disc";
    }
    return "Shape";
}

} // namespace

// Comes to about (0.54, -0.64, 0.54). It has length 1 by construction, which the dot product in
// layOut relies on.
glm::vec3 sunTravel() {
    const float elevation = glm::radians(40.0f);
    const float heading = glm::radians(45.0f);
    return {std::sin(heading) * std::cos(elevation), -std::sin(elevation),
            std::cos(heading) * std::cos(elevation)};
}

// Height plays no part: a post 0.3 wide and 6 high gets 6 sides. The limits are inclusive, so
// exactly 4.0 across still gives 12. Boxes and wedges get a number too, but makeUnitMesh ignores
// it for them.
int roundSegments(PART_SHAPE shape, glm::vec3 size) {
    const float across = std::max(size.x, size.z);
    // Balls stay faceted: rocks look like rock, dunes stay low-poly.
    if (shape == PART_SHAPE::SPHERE) return across <= 8.0f ? 6 : 10;
    if (shape == PART_SHAPE::DISC) return 20;
    if (across <= 0.6f) return 6;
    if (across <= 4.0f) return 12;
    return 16;
}

std::shared_ptr<Mesh> makeUnitMesh(PART_SHAPE shape, int segments) {
    const bool round =
        shape == PART_SHAPE::CYLINDER || shape == PART_SHAPE::SPHERE || shape == PART_SHAPE::DISC;
    // The side count is part of the name for round shapes alone, as in "UnitCylinder12" against
    // "UnitBox".
    const std::string name = std::string("Unit") + shapeName(shape) + (round ? std::to_string(segments) : "");
    if (shape == PART_SHAPE::DISC) return disc(name, segments);
    MeshBuilder b(name);
    switch (shape) {
    case PART_SHAPE::BOX:
        b.box(glm::vec3(1.0f));
        break;
    case PART_SHAPE::WEDGE:
        b.wedge(glm::vec3(1.0f));
        break;
    case PART_SHAPE::CYLINDER:
        b.cylinder(0.5f, 1.0f, segments);
        break;
    case PART_SHAPE::SPHERE: {
        // 6 segments give 3 bands and 10 give 5. Three is the least that leaves a row of quads
        // between the two caps.
        sphere(b, segments, std::max(3, segments / 2));
        // A coarse ball falls short of its box; stretched to fill it, a part's size is its extent.
        std::shared_ptr<Mesh> ball = b.build();
        // With 6 segments and 3 bands the widest x is 0.5 * 0.866 * 0.866 = 0.375, so x is
        // stretched by 0.5 / 0.375 = 1.33, while y already reaches 0.5 and stays. The lower limit
        // keeps the division finite.
        const glm::vec3 reach = glm::max(ball->bounds().max, glm::vec3(1e-4f));
        MeshBuilder filled(name);
        filled.append(*ball, glm::scale(glm::mat4(1.0f), 0.5f / reach));
        return filled.build();
    }
    // Discs have returned above; the case just keeps the switch complete.
    case PART_SHAPE::DISC:
        break;
    }
    return b.build();
}

std::shared_ptr<Mesh> layOut(const Mesh& unit, glm::vec3 size, const UvLayout& layout) {
    std::vector<engine::render::Vertex> vertices = unit.vertices();
    // A part with no thickness on an axis would otherwise divide its normals by zero.
    const glm::vec3 safeSize = glm::max(glm::abs(size), glm::vec3(1e-4f));
    const glm::vec2 repeat = glm::max(layout.metresPerRepeat, glm::vec2(1e-3f));
    const glm::vec3 toSun = -sunTravel();
    for (engine::render::Vertex& v : vertices) {
        // The corner in metres, used for the texture coordinates alone; v.position is left as it
        // is.
        const glm::vec3 p = v.position * size;
        // A scaled face's normal is the unit normal divided by the scale.
        const glm::vec3 n = glm::normalize(v.normal / safeSize);
        const glm::vec3 a = glm::abs(n);
        glm::vec2 uv;
        // The largest part of the normal picks the plane to project on. On a tie Y wins over both
        // others, and X wins over Z.
        if (a.y >= a.x && a.y >= a.z)
            uv = layout.plainTops ? glm::vec2(0.0f) : glm::vec2(p.x, p.z) / repeat;
        else if (a.x >= a.z)
            uv = glm::vec2(p.z, p.y) / repeat;
        else
            uv = glm::vec2(p.x, p.y) / repeat;
        // Textures start at a face's lower corner, so window rows sit on the ground.
        if (!(a.y >= a.x && a.y >= a.z)) uv.y += 0.5f * size.y / repeat.y;
        // A wall 30 m high has p.y from -15 to 15. With 16 m per repeat the shift is 15 / 16, so v
        // runs from 0 at the bottom to 1.875 at the top.
        v.uv = uv;
        if (layout.faceShade) {
            // Runs from 0.62 for faces side-on to or turned from the sun up to 1.0 facing it; a
            // level top gets about 0.86.
            const float shade = 0.62f + 0.38f * std::max(0.0f, glm::dot(n, toSun));
            v.color = engine::render::toColor8(glm::vec4(glm::vec3(shade), 1.0f));
        }
    }
    return std::make_shared<Mesh>(unit.name() + " laid out", std::move(vertices), unit.indices());
}

} // namespace content::visuals
