#pragma once
// A camera: a perspective view from its object's placement. The Rendering service draws through
// the main camera (the first enabled camera tagged "MainCamera"). The projection is OpenGL-style
// (engine/render/Axes.h) and can be replaced, for example by a mirrored one.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <optional>

namespace engine::render {

class Camera : public Component {
    LW_COMPONENT(Camera)

  public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* main();

    // Width over height of the picture it draws into.
    float aspect() const;
    // The replaced projection, or the perspective from the settings above.
    glm::mat4 projectionMatrix() const;
    void setProjectionMatrix(const glm::mat4& projection) { _projectionOverride = projection; }
    void resetProjectionMatrix() { _projectionOverride.reset(); }
    bool hasProjectionOverride() const { return _projectionOverride.has_value(); }
    // World (our axes) to OpenGL eye space.
    glm::mat4 worldToCameraMatrix() const;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::optional<glm::mat4> _projectionOverride;
};

} // namespace engine::render
