#pragma once
// The player car's speed trails: thin lines behind the car that stretch out while its real speed
// is above neededSpeedForEffect and shrink back when it drops. Each line keeps point 0 at its own
// origin and puts point i at −(length factor × i × raw speed × frame time) along its z axis. One
// smoothed length factor is shared by every point of every line and advanced once per point, as
// the effect was tuned that way. Runs every frame for as long as it exists; the car arrives
// through BasePlayerCar::onPlayerRef, and until it has, the lines stay folded at their origin.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/render/LineRenderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::Vehicles::Components {

// What a copy of the speed trails takes, whole: the settings and the lines.
struct SpeedTrailObejctSettings {
    float startWidth = 0.075f;
    float endWidth = 0.001f;
    int bendPointsNumber = 3;
    float trailSway = 0.34f; // not read
    float neededSpeedForEffect = 60.0f;
    float smoothExtensionDelay = 10.0f; // smoothing time, in frame times
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float extensionLength = 0.0f;
    std::vector<engine::Handle<engine::render::LineRenderer>> trails;
};

class SpeedTrailObejct : public Utilities::CustomMono,
                         public SpeedTrailObejctSettings,
                         public Utilities::IMessaging {
    LW_COMPONENT(SpeedTrailObejct)

  public:
    SpeedTrailObejct() = default;
    // A copy takes the settings and the lines; it waits for its own car.
    SpeedTrailObejct(const SpeedTrailObejct& other)
        : CustomMono(other), SpeedTrailObejctSettings(other), IMessaging(other) {}

    engine::Handle<Base::BasePlayerCar> playerCarReference;

    float smoothTrailLength() const { return _smoothTrailLength; }

    void receivePlayerCarReference(Base::BasePlayerCar* car);
    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { initializeCustomMono(); }
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override;

  private:
    glm::vec3 _updatedPointPosition{0.0f};
    float _smoothTrailLength = 0.0f;
    float _trailLengthVel = 0.0f;
};

} // namespace Assets::Source::Vehicles::Components
