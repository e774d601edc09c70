/*
 * Builds scenery pieces out of simple shapes and adds them as parts to one tile. The larger pieces
 * work out positions and sizes and pass them to numbered(), or to beam(), which turns a pair of
 * points into a centre, a size and a rotation; wire() is a chain of beams. The variation depends
 * only on the seed and the key, so the order of calls doesn't change a piece's look, but it does
 * change the numbers in the part names.
 */
#include "content/visuals/SceneryKit.h"

#include "content/visuals/Hash.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content::visuals {

namespace {

using S = PART_SHAPE;

// Euler angles (degrees) that turn a part's own axis onto `direction`: its +z for a box, its +y for
// a cylinder (turns apply about z, then x, then y; +x tips +z down, +y turns +z toward +x).
glm::vec3 turnOnto(glm::vec3 direction, S shape) {
    // The direction must not be zero, which has no unit vector; beam() returns early in that case.
    const glm::vec3 d = glm::normalize(direction);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    if (shape == S::CYLINDER) {
        const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
        // The tilt is measured from straight up: 0 for up, 90 for level, 180 for down. For +x it
        // is 90 with a yaw of 90: +y tips onto +z, then turns onto +x. A vertical direction has no
        // meaningful yaw, so it gets 0.
        return {glm::degrees(std::atan2(horizontal, d.y)), horizontal > 1e-5f ? yaw : 0.0f, 0.0f};
    }
    // Negative because a positive turn about x tips +z down: straight up gives -90. The clamp
    // keeps a rounding error past 1 from making asin return NaN.
    return {glm::degrees(-std::asin(std::clamp(d.y, -1.0f, 1.0f))), yaw, 0.0f};
}

} // namespace

SceneryKit::SceneryKit(engine::Transform* tile, std::string_view seedName)
    : _tile(tile), _seed(hashName(seedName)) {}

void SceneryKit::numbered(std::string_view base, PART_SHAPE shape, const char* material, glm::vec3 center,
                          glm::vec3 size, glm::vec3 rotation) {
    auto it = _counts.find(base);
    if (it == _counts.end()) it = _counts.emplace(std::string(base), 0).first;
    const std::string name = it->first + "_" + std::to_string(it->second++);
    addPart(_tile, {name.c_str(), shape, material, center, size, rotation});
}

void SceneryKit::named(const char* name, PART_SHAPE shape, const char* material, glm::vec3 center,
                       glm::vec3 size, glm::vec3 rotation) {
    // Leaves the counts alone, so keeping such names unique within a tile is up to the caller.
    addPart(_tile, {name, shape, material, center, size, rotation});
}

float SceneryKit::random(std::uint32_t key) const {
    // The key is hashed before it meets the seed, so neighbouring keys don't merely flip a few low
    // bits of it.
    return unitOf(hash(_seed ^ hash(key + 0x9e3779b9U)));
}

void SceneryKit::beam(std::string_view base, const char* material, glm::vec3 a, glm::vec3 b, float thickness,
                      PART_SHAPE shape) {
    const float length = glm::length(b - a);
    if (length <= 0.0f) return;
    // The length goes on the axis that turnOnto() turns: y for a cylinder, z for the other shapes.
    const glm::vec3 size = shape == S::CYLINDER ? glm::vec3(thickness, length, thickness)
                                                : glm::vec3(thickness, thickness, length);
    numbered(base, shape, material, (a + b) * 0.5f, size, turnOnto(b - a, shape));
}

void SceneryKit::wire(std::string_view base, const char* material, glm::vec3 a, glm::vec3 b, float sag,
                      int segments, float thickness) {
    // A parabola is close enough to the catenary of a light wire.
    auto at = [&](float t) { return glm::mix(a, b, t) - glm::vec3(0.0f, 4.0f * sag * t * (1.0f - t), 0.0f); };
    // Neighbouring pieces share an end point, so the wire has no gaps. Only an even count puts a
    // joint at the lowest point: with 3 segments the joints hang 4 * 1/3 * 2/3 = 0.89 of the sag.
    for (int i = 0; i < segments; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        beam(base, material, at(t0), at(t1), thickness);
    }
}

void SceneryKit::tower(glm::vec3 foot, glm::vec3 size, const char* facade) {
    float top = size.y;
    if (size.y > 55.0f) {
        // A setback: the upper third stands back from the street.
        const float lower = size.y * 0.68f;
        // A tower 100 high gets a lower block of 68 and an upper one of 32 at 0.7 of the width and
        // depth.
        numbered("Tower", S::BOX, facade, foot + glm::vec3(0, lower / 2, 0), {size.x, lower, size.z});
        numbered("TowerLedge", S::BOX, "roof", foot + glm::vec3(0, lower + 0.25f, 0),
                 {size.x + 0.5f, 0.5f, size.z + 0.5f});
        const glm::vec3 upper{size.x * 0.7f, size.y - lower, size.z * 0.7f};
        numbered("Tower", S::BOX, facade, foot + glm::vec3(0, lower + upper.y / 2, 0), upper);
        numbered("TowerRoof", S::BOX, "roof", foot + glm::vec3(0, top + 0.3f, 0),
                 {upper.x + 0.6f, 0.6f, upper.z + 0.6f});
    } else {
        numbered("Tower", S::BOX, facade, foot + glm::vec3(0, size.y / 2, 0), size);
        numbered("TowerRoof", S::BOX, "roof", foot + glm::vec3(0, top + 0.3f, 0),
                 {size.x + 0.6f, 0.6f, size.z + 0.6f});
    }
    if (size.y > 45.0f) {
        // The mast runs from top + 0.6, the upper face of the roof slab, to top + 8.6, where the
        // beacon encloses its tip. Towers between 45 and 55 high get one without having a setback.
        numbered("TowerMast", S::CYLINDER, "steel", foot + glm::vec3(0, top + 4.6f, 0), {0.35f, 8.0f, 0.35f});
        numbered("TowerBeacon", S::BOX, "beacon", foot + glm::vec3(0, top + 8.8f, 0), glm::vec3(0.7f));
    }
}

void SceneryKit::streetLamp(float side, float z, float postX, const char* postMaterial,
                            const char* lampMaterial, bool pool, const char* postName, const char* headName) {
    const glm::vec3 post{side * postX, 4.5f, z};
    if (postName)
        named(postName, S::CYLINDER, postMaterial, post, {0.22f, 9.0f, 0.22f});
    else
        numbered("LampPost", S::CYLINDER, postMaterial, post, {0.22f, 9.0f, 0.22f});
    // Subtracting from postX before applying the side moves toward the road on both sides: with
    // postX 10 on the left, the arm runs from x = -10 to -7.7.
    beam("LampArm", postMaterial, {side * postX, 8.9f, z}, {side * (postX - 2.3f), 8.9f, z}, 0.14f);
    const glm::vec3 head{side * (postX - 2.1f), 8.78f, z};
    if (headName)
        named(headName, S::BOX, lampMaterial, head, {1.1f, 0.16f, 0.42f});
    else
        numbered("LampHead", S::BOX, lampMaterial, head, {1.1f, 0.16f, 0.42f});
    // Raised slightly so that the disc doesn't lie in the same plane as a road surface at y = 0.
    if (pool)
        numbered("LampPool", S::DISC, "lampGlow", {side * (postX - 4.6f), 0.03f, z}, {8.0f, 1.0f, 9.0f});
}

void SceneryKit::cactus(glm::vec3 foot, float height, std::uint32_t key) {
    const float r = 0.18f * height / 3.0f + 0.2f;
    numbered("Cactus", S::CYLINDER, "cactus", foot + glm::vec3(0, height / 2, 0), {r * 2, height, r * 2});
    numbered("CactusTop", S::SPHERE, "cactus", foot + glm::vec3(0, height, 0), {r * 2, r * 1.4f, r * 2});
    // A draw below 0.5 gives one arm, on the -x side; from 0.5 on there is another on the +x side.
    const int arms = 1 + static_cast<int>(random(key) * 2.0f);
    for (int a = 0; a < arms; ++a) {
        const float side = a == 0 ? -1.0f : 1.0f;
        const float y = height * between(key * 7 + static_cast<std::uint32_t>(a), 0.38f, 0.6f);
        const float reach = r * 2.6f;
        // The turn about z lays the cylinder along x. It starts at the trunk's axis, so no gap
        // shows where it leaves the trunk.
        numbered("CactusArm", S::CYLINDER, "cactus", foot + glm::vec3(side * reach / 2, y, 0),
                 {r * 1.3f, reach, r * 1.3f}, {0, 0, 90});
        const float up = height * 0.32f;
        // The upright starts at the elbow. With the elbow at most 0.6 of the height up, it ends by
        // 0.92, below the trunk's top.
        numbered("CactusArm", S::CYLINDER, "cactus", foot + glm::vec3(side * reach, y + up / 2, 0),
                 {r * 1.3f, up, r * 1.3f});
    }
}

void SceneryKit::palm(glm::vec3 foot, float height, std::uint32_t key) {
    const float lean = between(key, -1.0f, 1.0f) * 0.18f * height;
    // The bend has 0.35 of the lean at 0.55 of the height, so the upper piece tilts more and the
    // trunk looks curved.
    const glm::vec3 bend = foot + glm::vec3(lean * 0.35f, height * 0.55f, 0);
    const glm::vec3 top = foot + glm::vec3(lean, height, 0);
    beam("PalmTrunk", "palmTrunk", foot, bend, 0.55f, S::CYLINDER);
    beam("PalmTrunk", "palmTrunk", bend, top, 0.45f, S::CYLINDER);
    numbered("PalmNuts", S::SPHERE, "palmTrunk", top - glm::vec3(0, 0.2f, 0), glm::vec3(0.9f));
    // Six fronds stand 60 degrees apart, so a turn beyond 60 would only repeat the same crowns.
    const float turn = between(key * 3, 0.0f, 60.0f);
    for (int f = 0; f < 6; ++f) {
        const float yaw = turn + 60.0f * static_cast<float>(f);
        const float a = glm::radians(yaw);
        // Points the same way as the frond's yaw. Pushed out by 1.5, a frond 3.4 long and tipped
        // 28 degrees has its inner end (1.7 * cos 28 = 1.5) back over the trunk.
        const glm::vec3 out{std::sin(a), 0.0f, std::cos(a)};
        // Fronds droop: a positive turn about x tips their +z (their length) downward.
        numbered("PalmFrond", S::BOX, "palmLeaves", top + out * 1.5f - glm::vec3(0, 0.45f, 0),
                 {1.1f, 0.1f, 3.4f}, {28.0f, yaw, 0.0f});
    }
}

void SceneryKit::rock(glm::vec3 foot, float size, std::uint32_t key, const char* material) {
    // Half a turn covers all the looks, since the ellipsoid is the same after 180 degrees.
    const float yaw = between(key, 0.0f, 180.0f);
    numbered("Rock", S::SPHERE, material, foot + glm::vec3(0, size * 0.22f, 0),
             {size, size * 0.62f, size * 0.8f}, {0, yaw, 0});
    // The multiplied keys give the offsets draws of their own, apart from the yaw's.
    const glm::vec3 off{between(key * 5, -0.5f, 0.5f) * size, 0.0f, between(key * 11, -0.4f, 0.4f) * size};
    numbered("Rock", S::SPHERE, material, foot + off + glm::vec3(0, size * 0.12f, 0),
             {size * 0.6f, size * 0.45f, size * 0.55f}, {0, yaw + 40.0f, 0});
}

void SceneryKit::mesa(glm::vec3 foot, glm::vec3 size) {
    // The shares add up to 1, so the layers stack to exactly size.y: 11, 6 and 3 for a mesa 20
    // high.
    const float base = size.y * 0.55f, band = size.y * 0.3f, cap = size.y * 0.15f;
    numbered("Mesa", S::BOX, "redRock", foot + glm::vec3(0, base / 2, 0), {size.x, base, size.z});
    numbered("MesaBand", S::BOX, "darkRock", foot + glm::vec3(0, base + band / 2, 0),
             {size.x * 0.9f, band, size.z * 0.9f});
    numbered("Mesa", S::BOX, "redRock", foot + glm::vec3(0, base + band + cap / 2, 0),
             {size.x * 0.84f, cap, size.z * 0.84f});
    // Scree slopes at the two ends soften the block into a landform.
    numbered("MesaScree", S::WEDGE, "redRock", foot + glm::vec3(0, base * 0.3f, size.z / 2 + size.y * 0.3f),
             {size.x * 0.8f, base * 0.6f, size.y * 0.6f});
    // The same wedge turned round for the -z end. Each slope adds 0.6 * size.y beyond size.z, so a
    // mesa 20 high reaches 12 further at both ends.
    numbered("MesaScree", S::WEDGE, "redRock", foot + glm::vec3(0, base * 0.3f, -size.z / 2 - size.y * 0.3f),
             {size.x * 0.8f, base * 0.6f, size.y * 0.6f}, {0, 180, 0});
}

} // namespace content::visuals
