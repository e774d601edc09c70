#pragma once
// Pictures of the car models and wheel packs without a scene (the showroom tool, tests): a
// template's renderers drawn straight into a frame list, on a pale floor under a showroom light.
// The frame points into the templates: keep them alive until it is drawn.
#include "engine/core/GameObject.h"
#include "engine/render/FrameList.h"

#include <glm/glm.hpp>
#include <memory>

namespace content::visuals {

class ModelStage {
  public:
    ModelStage();

    // Starts a frame seen from `eye` toward `target` (vertical field of view in degrees).
    void begin(glm::vec3 eye, glm::vec3 target, float aspect, float fieldOfView = 30.0f);
    // The renderers under `root` (a template at the origin), moved by `placement`. Objects that are
    // inactive in the template are left out unless `showInactive` (a car's stop lights).
    void addTemplate(const engine::GameObject& root, const glm::mat4& placement, bool showInactive = false);
    // A car model with `wheels` (a wheel pack template, may be null) on its four anchors.
    void addCar(const engine::GameObject& car, const engine::GameObject* wheels, bool braking = false);

    const engine::render::FrameList& frame() const { return _frame; }

  private:
    void addObject(const engine::GameObject& g, const glm::mat4& placement, bool showInactive);
    engine::render::FrameList _frame;
    std::shared_ptr<engine::render::Mesh> _floor;
    std::shared_ptr<engine::render::Material> _floorMaterial;
};

} // namespace content::visuals
