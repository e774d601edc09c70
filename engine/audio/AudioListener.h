#pragma once
// The ears of the scene, usually on the camera: 3D sources are heard from its position and facing.
// It joins the Audio service in onEnable and leaves in onDisable; with several listeners the one
// that joined first is used (and a warning names the others), with none the ears stay at the world
// origin looking along +z. 2D sources (the default) sound the same wherever the listener is.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
    LW_COMPONENT(AudioListener)

  public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {} // the copy joins on its own

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    bool _joined = false;
};

} // namespace engine
