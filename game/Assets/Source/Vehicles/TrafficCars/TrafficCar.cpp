// The traffic car's start-up and frame: motion, speed control, lane changes and obstacle rays.
// Contacts and the accident routines are in TrafficCarContacts.cpp.
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Components/Base/BaseSpawnPoint.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Rendering.h"

namespace Assets::Source::Vehicles::TrafficCars {

using DataControl::GameData::GameDataContainer;
using Game::Components::Base::BaseSpawnPoint;
using Game::Race::RaceMaster;

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.get(); g && g->activeSelf() != active) g->setActive(active);
}

bool raceIsOn() {
    const RaceMaster* race = RaceMaster::instance.get();
    return race && race->IsGameOn();
}

} // namespace

bool TrafficCar::isTrafficCollider(const engine::Collider* collider) {
    return collider && collider->gameObject() && collider->gameObject()->compareTag(TRAFFIC_TAG);
}

void TrafficCar::visitReferences(engine::ReferenceVisitor& v) {
    v(wheels);
    v(overtakeModule);
    v(carBrakeLights);
    v(carLeftTurnLight);
    v(carRightTurnLight);
    v(playerCarReference);
}

// Falls back to driving forward for a null spawn point, one without the component, or one whose
// childObject is empty. The flag is rewritten at each call, so a reused car does not keep the
// direction of its previous trip.
void TrafficCar::setSpawnReference(engine::Transform* spawnPoint) {
    const BaseSpawnPoint* point = spawnPoint ? spawnPoint->getComponent<BaseSpawnPoint>() : nullptr;
    if (spawnPoint && !point)
        engine::Log::error("Spawn point '" + spawnPoint->gameObject()->name() +
                           "' carries no spawn point component; the car drives forward");
    const BaseSpawnPoint* child = point ? point->childObject.get() : nullptr;
    _isDrivingBack = child && child->direction == BaseSpawnPoint::DIRECTION::BACK;
}

void TrafficCar::awake() {
    initializeCustomMono();
}

// ---- start-up, on the first activation only ----

void TrafficCar::start() {
    if (!carBrakeLights) engine::Log::error("Car lights array is null");
    if (!carLeftTurnLight || !carRightTurnLight) engine::Log::error("Car turn lights are null");
    setSystems(true);
    const RaceMaster* race = RaceMaster::instance.get();
    playerCarReference = race ? race->playerCarReference : nullptr;

    const GameDataContainer* data = GameDataContainer::instance;
    // Display units become raw units here, once. If the multiplier were 2.5, a setting of 60 would
    // give 24, and the random factor would spread that over about 21.6 to 26.4. The result is also
    // the cruising speed that controlSpeed() works towards.
    float raw = data ? drivingSpeed / data->rawToRealSpeedMultiplier : 0.0f;
    if (isDrivingSpeedRandom) raw *= engine::Random::range(0.9f, 1.1f);
    _currentRawDrivingSpeed = _initialRealDrivingSpeed = raw;

    setActive(carLeftTurnLight, false);
    setActive(carRightTurnLight, false);

    _rayOrigin = cTransform->position();
    _rayFrontDirection = cTransform->forward();
    _rayBackDirection = -_rayFrontDirection;
    _backDriveRotationDir = {0.0f, 180.0f, 0.0f};

    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
    if (engine::RigidBody* body = cRigidBody.get()) {
        body->useGravity = false;
        body->constraints =
            engine::RigidbodyConstraints::FREEZE_POSITION_Y | engine::RigidbodyConstraints::FREEZE_ROTATION;
    }
    _counter = _counterMax;
}

void TrafficCar::restoreFreshCar() {
    // Stopped first: a blink routine still running would switch the lights again after the reset
    // below.
    stopAllRoutines();
    isCarAlive = true;
    _currentRawDrivingSpeed = _initialRealDrivingSpeed;
    // Before start() has run, drivingSpeed still holds the setting in display units that start()
    // converts; writing here would replace it with 0.
    if (hasStarted()) drivingSpeed = _currentRawDrivingSpeed * CONTACT_SPEED_SCALE;
    _isBraking = _isObstacleInFront = _isObstacleBehind = false;
    _isChangingLane = isLaneChangingInProgress = false;
    _isSurroundingFree = false;
    lineDirectiion = 0.0f;
    newPositionX = 0.0f;
    _counter = _counterMax;
    // As the start-up leaves them: every system on, then the turn lights off.
    setSystems(true);
    setActive(carLeftTurnLight, false);
    setActive(carRightTurnLight, false);
}

void TrafficCar::setSystems(bool on) {
    setActive(overtakeModule, on);
    setActive(carBrakeLights, on);
    setActive(carLeftTurnLight, on);
    setActive(carRightTurnLight, on);
}

// ---- every frame while the race is on ----

void TrafficCar::update() {
    if (!raceIsOn()) return;
    spinWheels();
    moveStraight();
    // Uses obstacle flags from an earlier frame, since limitedUpdate() casts the rays last; the
    // new speed moves the car from the next frame on.
    controlSpeed();
    updateBrakeLights();
    // Kept for onTriggerEnter(), which compares it with drivingSpeed on the same scale. With an
    // empty player handle the last value stays.
    if (const Base::BasePlayerCar* player = playerCarReference.get())
        _playerSpeed = player->RawDrivingSpeed() * CONTACT_SPEED_SCALE;
    decideLaneChange();
    limitedUpdate();
}

void TrafficCar::spinWheels() {
    // The wheels' turn is only seen: a run that draws nothing leaves them still.
    if (!engine::Runtime::current().service<engine::render::Rendering>().drawsPictures()) return;
    for (const auto& handle : wheels)
        if (Components::WheelObject* wheel = handle.get()) wheel->spinWheel(_currentRawDrivingSpeed);
}

void TrafficCar::moveStraight() {
    const float dt = engine::Time::deltaTime();
    const GameDataContainer* data = GameDataContainer::instance;
    _tileMoveSpeed = data ? data->tilesMoveSpeed : 0.0f;
    const float v = _currentRawDrivingSpeed;
    // With the road at 30 and v at 20, an oncoming car closes in at 40, or at 50 with
    // useSameSpeedForBackDrive.
    if (_isDrivingBack) {
        // Head-on: the road and the car close in together; sideways requests are ignored.
        _movingPosValue = _tileMoveSpeed + (useSameSpeedForBackDrive ? v : v * 0.5f);
        _translationDirection = {0.0f, 0.0f, -_movingPosValue * dt};
        cTransform->translate(_translationDirection, engine::Space::WORLD);
        drivingSpeed = v * CONTACT_SPEED_SCALE;
        cTransform->setEulerAngles(_backDriveRotationDir);
        return;
    }
    // Positive means the road outruns the car, which then slides toward -z: 30 against 20 gives
    // 10. With v at 40 the value is -10 and the car pulls ahead.
    _movingPosValue = _tileMoveSpeed - v;
    float sideways = 0.0f;
    if (_isChangingLane) {
        isLaneChangingInProgress = true;
        // Tested before the step, so the car stops in the first frame that finds it past
        // newPositionX. From x 1.0 to 1.75 takes about 2.5 s. A target outside the limit ends the
        // move at once: from 4.6 to the right it is 5.35, over 5.25. The equality tests hold
        // because lineDirectiion is assigned from these same constants.
        const float x = cTransform->position().x;
        const bool ends =
            (lineDirectiion == LANE_SHIFT_SPEED && (x > newPositionX || newPositionX > LANE_LIMIT)) ||
            (lineDirectiion == -LANE_SHIFT_SPEED && (x < newPositionX || newPositionX < -LANE_LIMIT));
        if (ends) {
            _isChangingLane = false;
            isLaneChangingInProgress = false;
            lineDirectiion = 0.0f;
        }
        sideways = lineDirectiion * dt;
    }
    _translationDirection = {sideways, 0.0f, -_movingPosValue * dt};
    cTransform->translate(_translationDirection, engine::Space::WORLD);
    drivingSpeed = v * CONTACT_SPEED_SCALE;
    cTransform->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void TrafficCar::controlSpeed() {
    float& v = _currentRawDrivingSpeed;
    // The order of these three tests matters, as a later one overrides an earlier one. With
    // obstacles on both sides the first sets the brake, and the second releases it while the car
    // is at or below cruising speed.
    if (_isObstacleInFront || !isCarAlive) _isBraking = true;
    if (_isObstacleBehind && v <= _initialRealDrivingSpeed) _isBraking = false;
    if (!_isObstacleInFront && !_isObstacleBehind && isCarAlive) _isBraking = false;
    const float dt = engine::Time::deltaTime();
    if (_isBraking) {
        // With the default intensities a car at 24 stops in about 0.8 s and needs about 4.8 s to
        // get back to 24.
        if (v > 0.0f) v -= dt * brakingIntensity; // the last step may end just below 0
    } else if (v <= _initialRealDrivingSpeed) {
        v += dt * accelIntensity; // the last step may end just above the cruising speed
    }
}

void TrafficCar::updateBrakeLights() {
    // A knocked-out car's brake lights are left to blinkCar(); writing them here every frame would
    // undo its blinking.
    if (isCarAlive) setActive(carBrakeLights, _isBraking);
}

void TrafficCar::decideLaneChange() {
    // Two draws must both succeed, and the sphere test runs only after the first one has.
    // _isSurroundingFree therefore holds the last result, which may be some frames old.
    if (isLaneChangingInProgress || engine::Random::range(0, 10) != 4) return;
    _isSurroundingFree = isSurroundingClearCheck();
    if (_isSurroundingFree && engine::Random::range(0, 10) == 7) ChangeLane();
}

// Records the request; moveStraight() does the moving. At x 5.1 the target is 4.35, inward; at x 0
// a draw picks -0.75 or 0.75.
void TrafficCar::ChangeLane() {
    const float x = cTransform->position().x;
    float offset;
    if (x >= SIDE_LIMIT) {
        offset = -LANE_SHIFT;
        lineDirectiion = -LANE_SHIFT_SPEED;
    } else if (x <= -SIDE_LIMIT) {
        offset = LANE_SHIFT;
        lineDirectiion = LANE_SHIFT_SPEED;
    } else if (engine::Random::range(0, 2) == 0) {
        offset = -LANE_SHIFT;
        lineDirectiion = -LANE_SHIFT_SPEED;
    } else {
        offset = LANE_SHIFT;
        lineDirectiion = LANE_SHIFT_SPEED;
    }
    newPositionX = x + offset;
    _isChangingLane = true;
}

bool TrafficCar::isSurroundingClearCheck() {
    // Fewer than three bodies in range: the count can stop at the third.
    return engine::Physics::countSphere(cTransform->position(), SURROUNDINGS_RADIUS, 3, OBSTACLE_MASK) < 3;
}

void TrafficCar::limitedUpdate() {
    if (!isCarAlive) return;
    // The old value is tested: the first frame sees 2 and leaves 1, the second sees 1, casts the
    // rays and reloads. _counterMax has to be at least 1, as a decrement from 0 wraps to 65535.
    const uint16_t before = _counter--;
    if (before != 1) return;
    detectObstacles();
    _counter = _counterMax;
}

void TrafficCar::detectObstacles() {
    _rayOrigin = cTransform->position() + glm::vec3(0.0f, 0.5f, 0.0f);
    glm::vec3 front = _rayFrontDirection * frontBackRaysDistance;
    glm::vec3 back = _rayBackDirection * frontBackRaysDistance;
    // The ray directions are taken once, in start(), while _isDrivingBack can change with each new
    // placement, so the sign is chosen at every cast.
    if (_isDrivingBack) {
        // An oncoming car's front is -z.
        front = -front;
        back = -back;
    }
    _isObstacleInFront =
        engine::Physics::raycast(_rayOrigin, front, nullptr, frontBackRaysDistance, OBSTACLE_MASK);
    _isObstacleBehind =
        engine::Physics::raycast(_rayOrigin, back, nullptr, frontBackRaysDistance, OBSTACLE_MASK);
}

} // namespace Assets::Source::Vehicles::TrafficCars
