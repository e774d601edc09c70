#pragma once
// Before its first frame it loads the scene "garage" at once: no loading screen, the time scale
// left as it is. For a scene that only leads on to the garage.
#include "engine/core/Component.h"

class LoadGarageScene : public engine::Component {
    LW_COMPONENT(LoadGarageScene)

  protected:
    void start() override;
};
