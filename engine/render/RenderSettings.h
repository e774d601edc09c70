#pragma once
// The lighting and air of a scene: sun, ambient light, fog and the sky's gradient (the fog takes
// the horizon's colour, so distant things come out of the haze). The last enabled one counts.
#include "engine/core/Component.h"
#include "engine/render/FrameList.h"

namespace engine::render {

class RenderSettings : public Component {
    LW_COMPONENT(RenderSettings)

  public:
    Environment environment;

  protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine::render
