/*
 * Collects the draw items, blob shadows, camera and light of one picture in a frame list. begin()
 * has to come first, since it clears the frame before it sets the view and adds the floor;
 * addCar() and addTemplate() then append by walking an object tree. The items hold raw pointers,
 * into the templates and to the stage's own floor, so the stage too must live until the frame is
 * drawn.
 */
#include "content/visuals/ModelStage.h"

#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldMatrix.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::visuals {

using engine::render::MeshRenderer;

ModelStage::ModelStage()
    : _floor(engine::render::MeshBuilder("Floor").plane(40.0f, 40.0f).build()),
      _floorMaterial(std::make_shared<engine::render::Material>("Floor", glm::vec4(0.62f, 0.64f, 0.68f, 1))) {
}

void ModelStage::begin(glm::vec3 eye, glm::vec3 target, float aspect, float fieldOfView) {
    _frame.clear();
    _frame.hasCamera = true;
    _frame.camera = engine::render::CameraView::perspective(eye, engine::math::lookRotation(target - eye),
                                                            fieldOfView, aspect, 0.1f, 200.0f);
    engine::render::Environment& e = _frame.environment;
    // A showroom light from over the viewer's left shoulder, 40 degrees up, whichever side is shown.
    glm::vec3 ahead = target - eye;
    // Flattened so that the light keeps its height however steeply the camera looks down.
    ahead.y = 0.0f;
    // A view straight up or down leaves no level part, and normalising zero would give NaN, so +z
    // stands in.
    ahead = glm::length(ahead) > 0.0f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), ahead); // to the viewer's right
    const glm::vec3 level = glm::normalize(ahead + 0.6f * across);
    // 0.766 and 0.643 are the cosine and sine of 40 degrees, which keeps the vector at unit
    // length. It points the way the light travels, hence the negative y.
    e.sunDirection = glm::vec3(level.x * 0.766f, -0.643f, level.z * 0.766f);
    e.sunColor = {1.0f, 0.97f, 0.92f};
    e.ambient = {0.36f, 0.37f, 0.40f};
    e.fog = false;
    e.skyHorizon = {0.86f, 0.88f, 0.92f};
    e.skyZenith = {0.46f, 0.52f, 0.62f};
    _frame.items.push_back({_floor.get(), _floorMaterial.get(), glm::mat4(1.0f)});
}

void ModelStage::addObject(const engine::GameObject& g, const glm::mat4& placement, bool showInactive) {
    // Returning here also drops the children, so an inactive parent hides its whole subtree.
    if (!g.activeSelf() && !showInactive) return;
    for (MeshRenderer* r : g.getComponents<MeshRenderer>()) {
        if (!r->enabled() || !r->mesh || !r->sharedMaterial) continue;
        const glm::mat4 world = placement * engine::render::worldMatrix(*g.transform());
        _frame.items.push_back({r->mesh.get(), r->sharedMaterial.get(), world});
        if (r->castsBlobShadow) {
            const glm::vec3 at = glm::vec3(world[3]);
            const glm::vec3 forward = glm::vec3(world * glm::vec4(0, 0, 1, 0));
            // The shadow lies just above the floor at y = 0, whatever the part's height, so the
            // two surfaces don't coincide. Its angle is 0 degrees for a part facing +z and 90 for
            // +x.
            _frame.shadows.push_back({{at.x, 0.005f, at.z},
                                      r->shadowSize,
                                      glm::degrees(std::atan2(forward.x, forward.z)),
                                      r->shadowOpacity});
        }
    }
    for (const auto& child : g.children())
        addObject(*child, placement, showInactive);
}

void ModelStage::addTemplate(const engine::GameObject& root, const glm::mat4& placement, bool showInactive) {
    addObject(root, placement, showInactive);
}

void ModelStage::addCar(const engine::GameObject& car, const engine::GameObject* wheels, bool braking) {
    // The race stands the car this high: its tyres touch the floor.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), {0.0f, 0.075f, 0.0f});
    // Braking shows all the inactive objects of the car, not only its lights.
    addTemplate(car, placement, braking);
    const auto* garage = car.getComponent<Assets::Source::GarageSystem::Components::GarageCar>();
    if (!wheels || !garage) return;
    const auto& a = garage->wheelsAnchors;
    // The same wheel template is added once per anchor. The car's lift is part of the matrix, so
    // the wheels rise with the body; their own inactive objects stay hidden even when braking.
    for (const auto* anchor : {a.anchorFL.get(), a.anchorFR.get(), a.anchorRL.get(), a.anchorRR.get()})
        if (anchor) addTemplate(*wheels, placement * engine::render::worldMatrix(*anchor));
}

} // namespace content::visuals
