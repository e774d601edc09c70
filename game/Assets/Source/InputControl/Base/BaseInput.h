#pragma once
// An input reader: works out this frame's drive, steer and horn values and hands them over as a
// Controls record. The input master keeps one and asks it every frame.
#include "game/Assets/Source/InputControl/Base/Controls.h"

namespace Assets::Source::InputControl::Base {

class BaseInput {
  public:
    virtual ~BaseInput() = default;
    // Computes this frame's values.
    virtual void updateInput() = 0;
    // The values last computed.
    virtual Controls getInput() const { return Controls(driveInput, steerInput, isUsingHorn); }

  protected:
    float driveInput = 0.0f;
    float steerInput = 0.0f;
    bool isUsingHorn = false;
};

} // namespace Assets::Source::InputControl::Base
