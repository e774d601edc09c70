#pragma once
// The visible parts of the content's templates: each is a named object placed and sized in its
// template, with the shape and material it is drawn with. A part's transform holds its size as
// its scale (parts have no children), so a unit mesh of its shape drawn with the part's transform
// is the part.
//
// addPart() gives each part a MeshRenderer: the runtime's shared unit mesh of its shape (so repeats
// draw instanced; textured parts get one laid out for their size) and the shared material of its
// name from the material library (content/visuals/MaterialLibrary.h). A part of material "shadow"
// draws nothing itself and casts the soft ground shadow, `size` x and z across.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>
#include <span>

namespace content {

enum class PART_SHAPE {
    BOX,      // a unit cube
    WEDGE,    // a unit cube whose top slopes down toward -z (windscreens, ramps)
    CYLINDER, // a unit cylinder along its local y axis (posts; wheels turned onto x)
    SPHERE,   // a unit sphere (dunes and rocks, squashed by their scale)
    DISC      // a flat unit disc facing +y (the soft shadow under a car)
};

struct PartPlan {
    const char* name;
    PART_SHAPE shape;
    const char* material;     // "paint", "glass", "asphalt", "lanePaint", "sodiumLamp", …
    glm::vec3 center;         // in the parent's space
    glm::vec3 size;           // metres, before any rotation
    glm::vec3 rotation{0.0f}; // Euler degrees
};

// A template part made from `plan` under `parent`.
engine::GameObject* addPart(engine::Transform* parent, const PartPlan& plan);
void addParts(engine::Transform* parent, std::span<const PartPlan> plans);
// A template node with no look of its own (anchors, points, groups).
engine::GameObject* addNode(engine::Transform* parent, const char* name, glm::vec3 position,
                            glm::vec3 rotation = glm::vec3(0.0f));

} // namespace content
