#pragma once
// Pitches the car body under throttle and brake, rolls it while the car moves sideways, and lifts
// its nose during every gear change. The end of that lift is what ends the gear change:
//
//   idle    IsChangingGear false; the lift is 0
//   rising  +2 × dt per frame (clamped to [0, 0.75]) until it reaches 0.7; falling starts in the
//           same frame
//   falling −2 × dt per frame until it reaches 0: IsChangingGear is cleared, back to idle
//
// so a lift lasts about 0.7 s. Pitch and roll are smoothed over 2 and 1 frame times.
#include "game/Assets/Source/Vehicles/Base/IModule.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Assets::Source::Vehicles::Modules {

class TiltModule : public Base::BaseModule {
  public:
    using BaseModule::BaseModule;

    void initializeModule() override;
    void updateModule(InputControl::Base::Controls controls) override;

    float _tiltFwAutoInput = 0.0f;   // pitch of the gear-change lift, degrees
    float _manualTiltFwInput = 0.0f; // pitch from the drive input, degrees

    float pitchTarget() const { return _tiltForward; }
    float rollTarget() const { return _tiltSide; }

  private:
    void updateGearChangeLift(float dt);

    float _tiltForward = 0.0f;
    float _tiltSide = 0.0f;
    bool _hasTiltAutoReachedTop = false;
    bool _hasTiltAutoReachedBot = false;
    glm::vec3 _tiltEulers{0.0f};
    glm::quat _tiltRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _forwardTiltDelay = 2.0f; // pitch smoothing, in frame times
    float _sideTiltDelay = 1.0f;    // roll smoothing, in frame times
    float _smoothTiltForward = 0.0f;
    float _smoothTiltFwVel = 0.0f;
    float _smoothTiltSide = 0.0f;
    float _smoothTiltSideVel = 0.0f;
};

} // namespace Assets::Source::Vehicles::Modules
