#pragma once
// A scripted traffic car. It moves by plain translation relative to the moving road (the world
// moves toward -z at the road speed, the car drives against that at its own speed), keeps its lane,
// now and then drifts 0.75 m sideways into free space, brakes behind obstacles and speeds up again,
// shows brake and turn lights, and reacts to contacts: the player touching it too fast or head-on
// ends the race (onAccident), otherwise the car is knocked out (onHit), blinks, and three seconds
// later goes back to the traffic pool. Cars placed on a back spawn point of a two-way road come
// head-on: they face -z and never drift.
//
// Units: `drivingSpeed` is set in display units and turned into raw units (world units per second)
// with the configuration's rawToRealSpeedMultiplier; from the first frame on it holds the current
// raw speed × 2.5, the scale the contact test compares with the player's raw speed × 2.5.
//
// The car's root carries the body's box collider (a trigger, tagged "TrafficCarTag", layer 13) and a
// rigid body; its children are the overtake zone, the brake lights and the two turn lights.
//
// Life: made by the pool (cache) → first activation: start-up (lights checked, systems on, player
// taken from the race master, cruising speed, rays, physics set-up) → every frame while the race is
// on: wheels, motion, speed, brake lights, lane-change decision, obstacle rays every second frame.
// When the pool takes the car back it is made a fresh car again (restoreFreshCar).
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Vehicles/Components/WheelObject.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/physics/TriggerListener.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Collider;
}
namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::Vehicles::TrafficCars {

// What a copy of a traffic car takes, whole: its set-up in the template. Its working state starts
// fresh.
struct TrafficCarSettings {
    std::vector<engine::Handle<Components::WheelObject>> wheels;
    float drivingSpeed = 60.0f;
    bool isDrivingSpeedRandom = false;
    float frontBackRaysDistance = 12.5f;
    float brakingIntensity = 30.0f;
    float accelIntensity = 5.0f;
    bool useSameSpeedForBackDrive = false;
    engine::Handle<engine::GameObject> overtakeModule;
    engine::Handle<engine::GameObject> carBrakeLights;
    engine::Handle<engine::GameObject> carLeftTurnLight;
    engine::Handle<engine::GameObject> carRightTurnLight;
    bool isCarAlive = true;
};

class TrafficCar final : public Utilities::CustomMono,
                         public TrafficCarSettings,
                         public engine::TriggerListener {
    LW_COMPONENT(TrafficCar)

  public:
    static constexpr const char* TRAFFIC_TAG = "TrafficCarTag";
    static constexpr int TRAFFIC_LAYER = 13;
    // The player's and the traffic's layers (10 and 13): what the rays and the sphere test see.
    static constexpr uint32_t OBSTACLE_MASK = 9216;
    // The contact test compares raw speeds scaled by this.
    static constexpr float CONTACT_SPEED_SCALE = 2.5f;
    // Sideways moves: 0.75 m at 0.3 m/s, never beyond ±LANE_LIMIT; a car at ±SIDE_LIMIT or beyond
    // always moves inwards.
    static constexpr float LANE_SHIFT = 0.75f;
    static constexpr float LANE_SHIFT_SPEED = 0.3f;
    static constexpr float LANE_LIMIT = 5.25f;
    static constexpr float SIDE_LIMIT = 5.0f;
    static constexpr float SURROUNDINGS_RADIUS = 5.0f;
    static constexpr float ACCIDENT_SECONDS = 3.0f;

    TrafficCar() = default;
    // A copy takes the settings; its working state starts fresh.
    TrafficCar(const TrafficCar& other)
        : CustomMono(other), TrafficCarSettings(other), TriggerListener(other) {}

    // Whether `collider` belongs to a traffic car's body (its object carries the traffic tag).
    static bool isTrafficCollider(const engine::Collider* collider);

    // ---- state, read ----
    float CurrentRawDrivingSpeed() const { return _currentRawDrivingSpeed; }
    // The cruising speed in raw units, fixed at the first start.
    float InitialRealDrivingSpeed() const { return _initialRealDrivingSpeed; }
    // How fast the car moves toward -z through the world (this frame): road speed minus its own
    // speed, or plus half (or all) of it for an oncoming car.
    float MovingPosValue() const { return _movingPosValue; }
    bool IsSurroundingFree() const { return _isSurroundingFree; }
    bool IsDrivingBack() const { return _isDrivingBack; }
    bool IsChangingLane() const { return _isChangingLane; }
    bool IsLaneChangingInProgress() const { return isLaneChangingInProgress; }
    float NewPositionX() const { return newPositionX; }
    bool IsBraking() const { return _isBraking; }
    bool IsObstacleInFront() const { return _isObstacleInFront; }
    bool IsObstacleBehind() const { return _isObstacleBehind; }

    // ---- operations ----
    // The pool placed the car on `spawnPoint`: the point's direction says whether it comes head-on.
    void setSpawnReference(engine::Transform* spawnPoint);
    // Requests a sideways move from where the car stands (0.75 m, inward at the road's sides).
    void ChangeLane();
    // Whether fewer than three bodies (the car itself counts) lie within 5 m of the car.
    bool isSurroundingClearCheck();
    // The pool took the car back: it becomes a fresh car (alive, cruising speed, no braking, no
    // sideways move, systems as at its first start, no routines). Runs on an inactive car.
    void restoreFreshCar();

    void onTriggerEnter(engine::Collider* other) override;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void spinWheels();
    void moveStraight();
    void controlSpeed();
    void updateBrakeLights();
    void decideLaneChange();
    void limitedUpdate();
    void detectObstacles();
    // Overtake zone, brake lights and both turn lights on or off.
    void setSystems(bool on);
    void knockOut();
    void sendAccident() { TrafficCarEvents::onAccident.raise(); }
    void sendHit() { TrafficCarEvents::onHit.raise(); }

    engine::Routine handleAccident(bool isGameOver);
    engine::Routine blinkCar(int amount);
    engine::Routine blinkTurnLights(int amountOfBlinks, int side);

    engine::Handle<Base::BasePlayerCar> playerCarReference;
    float _currentRawDrivingSpeed = 0.0f;
    float _initialRealDrivingSpeed = 0.0f;
    bool _isBraking = false;
    bool _isObstacleInFront = false;
    bool _isObstacleBehind = false;
    bool _isChangingLane = false;
    bool _isSurroundingFree = false;
    bool _isDrivingBack = false;
    bool isLaneChangingInProgress = false;
    float newPositionX = 0.0f;
    float lineDirectiion = 0.0f;
    float _tileMoveSpeed = 0.0f;
    float _movingPosValue = 0.0f;
    glm::vec3 _translationDirection{0.0f};
    glm::vec3 _backDriveRotationDir{0.0f, 180.0f, 0.0f};
    glm::vec3 _rayOrigin{0.0f};
    glm::vec3 _rayFrontDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 _rayBackDirection{0.0f, 0.0f, -1.0f};
    uint16_t _counter = 0;
    uint16_t _counterMax = 2;
    float _playerSpeed = 0.0f;
};

} // namespace Assets::Source::Vehicles::TrafficCars
