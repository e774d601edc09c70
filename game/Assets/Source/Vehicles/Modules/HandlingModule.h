#pragma once
// Moves the car sideways with the steering input and yaws the whole car a little toward the
// steering direction (no yaw while the car is pressed against a road edge). The yaw is set, not
// added, so it never accumulates.
#include "game/Assets/Source/Vehicles/Base/IModule.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Assets::Source::Vehicles::Modules {

class HandlingModule : public Base::BaseModule {
  public:
    using BaseModule::BaseModule;

    void initializeModule() override;
    void updateModule(InputControl::Base::Controls controls) override;

    float handlingUpgradeFactor() const { return _handlingUpgradeContrVal; }

  private:
    void steer(const InputControl::Base::Controls& controls);
    void turnBodyOnSteer();

    float _handlingMinTargetVal = 0.0f;
    float _handlingMaxTargetVal = 0.0f;
    float _handlingUpgradeContrVal = 0.0f;
    float _handlingTweakVal = 0.0f;
    float _minUpgradeVal = 0.0f;
    float _maxUpgradeVal = 100.0f;
    glm::vec3 _steerVector{0.0f};
    glm::vec3 _turnEulers{0.0f};
    glm::quat _turnRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _turnAngle = 0.0f;
    float _turnDegreesApplied = 0.0f;
};

} // namespace Assets::Source::Vehicles::Modules
