#pragma once
// Mirrors the picture of the camera on its object, left for right: before its first frame it
// replaces the camera's projection by the projection times a scaling of (-1, 1, 1). It does so
// once; a later change of the camera's field of view or aspect is not mirrored again. Without a
// camera on its object it logs "Camera component is null" and does nothing.
//
// The renderer turns the front faces round for a mirroring projection, so the picture is the exact
// mirror image of the plain one, not the insides of the models.
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Assets::Source::Utilities {

class CameraProjection : public CustomMono {
    LW_COMPONENT(CameraProjection)

  public:
    // The mirroring factor the projection is multiplied with on the right.
    static glm::mat4 mirror();

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;

  private:
    engine::Handle<engine::render::Camera> _cam;
};

} // namespace Assets::Source::Utilities
