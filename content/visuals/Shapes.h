#pragma once
// The unit meshes the template parts are drawn with: one of each shape (and cylinder detail),
// centred on the origin and one metre across, so a part's scale is its size. Flat-shaded, white
// (the material gives the colour).
//
// Textured parts get a mesh of their own size's texture layout instead: the same unit geometry
// with texture coordinates laid out in metres (box mapping along the face's main axis), so a
// texture keeps its scale on a 2 m post and a 60 m road alike.
#include "content/Parts.h"

#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace content::visuals {

// Sides of a round part `size` across: thin posts and cables get few, wheels and pillars more;
// balls stay faceted.
int roundSegments(PART_SHAPE shape, glm::vec3 size);

// A fresh unit mesh of `shape` (`segments` for the round shapes).
std::shared_ptr<engine::render::Mesh> makeUnitMesh(PART_SHAPE shape, int segments);

struct UvLayout {
    glm::vec2 metresPerRepeat{0.0f}; // world size of one repeat of the texture
    bool plainTops = false;          // faces pointing up or down sample one corner (no windows on roofs)
    bool faceShade = false;          // vertex colours darken faces turned from the sun (unlit surfaces)
};

// A copy of `unit` for a part of `size`: texture coordinates in metres / metresPerRepeat, and face
// shading when asked.
std::shared_ptr<engine::render::Mesh> layOut(const engine::render::Mesh& unit, glm::vec3 size,
                                             const UvLayout& layout);

// The direction the sun's light travels in every world (from behind-left, 40 degrees up); the face
// shading of unlit surfaces uses it so they agree with the lit ones.
glm::vec3 sunTravel();

} // namespace content::visuals
