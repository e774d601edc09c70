#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/KestrowUtility/UtilityMethods.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Assets::Source::InputControl::InputTypes {

using DataControl::GameData::GAME_TYPE;
using DataControl::GameData::GameDataContainer;
using Game::Race::RaceMaster;
using Game::Race::TrafficMaster;
using Vehicles::TrafficCars::TrafficCar;

namespace {

constexpr float NEVER = std::numeric_limits<float>::infinity();
// Meetings later than this count as none: every lane is as good as free beyond it.
constexpr float HORIZON_SECONDS = 6.0f;
// A car this close to its meeting is edged toward for a close pass.
constexpr float CLOSE_PASS_LEAD_SECONDS = 0.9f;
// At most this far from the lane's centre while edging toward a car.
constexpr float CLOSE_PASS_REACH = 1.2f;
// Braking stops once the car ahead draws near no faster than this (world units per second).
constexpr float MATCHED_SPEED = 1.0f;
// Settled in a lane: this close to its centre.
constexpr float SETTLED_METRES = 0.5f;
// Room kept ahead of and behind a car, metres.
constexpr float END_MARGIN = 0.5f;
// Time to spare when braking to follow a car, and what a followable lane is worth.
constexpr float FOLLOW_MARGIN_SECONDS = 0.4f;
constexpr float FOLLOWED_LANE_SECONDS = 3.0f;
// How long before it arrives an oncoming car comes into sight, roughly (it enters the road at the
// spawn points, some 180 m ahead, closing at 70 m/s and more).
constexpr float ONCOMING_WARNING_SECONDS = 2.0f;

// Where a body is along the road and how far it reaches across and along it.
struct Footprint {
    float x = 0.0f, z = 0.0f;
    float halfWidth = 0.9f, halfLength = 2.2f;
};

// `box`: the object's box collider, if it has one. Its world box comes from the physics world,
// which keeps the box it last made while the car has not moved since.
Footprint footprintOf(const engine::GameObject& g, engine::BoxCollider* box) {
    Footprint f;
    const glm::vec3 p = g.transform()->position();
    f.x = p.x;
    f.z = p.z;
    if (box) {
        const engine::OrientedBox b =
            engine::Runtime::current().service<engine::PhysicsWorld>().worldBoxOf(*box);
        f.x = b.center.x;
        f.z = b.center.z;
        f.halfWidth = f.halfLength = 0.0f;
        for (int i = 0; i < 3; ++i) {
            f.halfWidth += std::fabs(b.axes[i].x) * b.halfExtents[i];
            f.halfLength += std::fabs(b.axes[i].z) * b.halfExtents[i];
        }
    }
    return f;
}

// How fast the traffic car closes in on the player's car along the road (negative: from behind).
float closingSpeed(const TrafficCar& car, float roadSpeed) {
    const float v = car.CurrentRawDrivingSpeed();
    if (car.IsDrivingBack()) return roadSpeed + (car.useSameSpeedForBackDrive ? v : 0.5f * v);
    return roadSpeed - v;
}

// The moments (from now) during which x0 + v·t, for t >= 0, lies in (lo, hi).
bool momentsWithin(float x0, float v, float lo, float hi, float& from, float& to) {
    if (v == 0.0f) {
        if (x0 <= lo || x0 >= hi) return false;
        from = 0.0f;
        to = NEVER;
        return true;
    }
    float a = (lo - x0) / v, b = (hi - x0) / v;
    if (a > b) std::swap(a, b);
    from = std::max(a, 0.0f);
    to = b;
    return from < to;
}

} // namespace

float InputAutopilot::brakingRate(const Vehicles::Base::BasePlayerCar& car) const {
    // As the speed module brakes: the car's braking rating mapped onto the configured range.
    const GameDataContainer* data = GameDataContainer::instance;
    if (!data) return 1.0f;
    const float factor = KestrowUtility::UtilityMethods::getMappedValue(
        static_cast<float>(car.CurrentBrakingVal()), 0.0f, 100.0f, data->minBrakingMappedApplyVal,
        data->maxBrakingMappedApplyVal);
    return std::max(factor * data->brakingAmplifierValue, 1.0f);
}

float InputAutopilot::sidewaysSpeed() const {
    // As fast as the handling module moves the car at full steering: its handling rating mapped
    // onto the configured range (the lowest rating before the car is known).
    const GameDataContainer* data = GameDataContainer::instance;
    if (!data) return 0.1f;
    const float factor = _handling < 0.0f ? data->minHandlingMappedApplyVal
                                          : KestrowUtility::UtilityMethods::getMappedValue(
                                                _handling, 0.0f, 100.0f, data->minHandlingMappedApplyVal,
                                                data->maxHandlingMappedApplyVal);
    const float speed = data->translateSpeed * factor;
    return speed > 0.1f ? speed : 0.1f;
}

int InputAutopilot::laneCount() const {
    return std::clamp(_settings.laneCount, 0, MAX_LANES);
}

float InputAutopilot::laneCentre(int lane) const {
    const float middle = 0.5f * static_cast<float>(_settings.laneCount - 1);
    return (static_cast<float>(lane) - middle) * _settings.laneWidth;
}

int InputAutopilot::chooseLane(float carX) const {
    int best = 0;
    float bestDistance = INFINITY;
    for (int lane = 0; lane < laneCount(); ++lane) {
        const float distance = std::fabs(laneCentre(lane) - carX);
        if (distance <= bestDistance) { // `<=`: a tie goes to the lane on the right
            best = lane;
            bestDistance = distance;
        }
    }
    return best;
}

void InputAutopilot::lookAtTraffic(float playerZ, float playerHalfLength, float roadSpeed) {
    _cars.clear();
    const TrafficMaster* traffic = TrafficMaster::instance.get();
    if (!traffic) return;
    for (const auto& handle : traffic->trafficCarsPool) {
        const engine::GameObject* g = handle.get();
        if (!g || !g->activeInHierarchy()) continue;
        const TrafficCar* other = g->getComponent<TrafficCar>();
        if (!other) continue;
        // The car's own handle on its box collider is the object's first one, as getComponent finds.
        const Footprint f = footprintOf(*g, other->cBoxCollider.get());
        const float closes = closingSpeed(*other, roadSpeed);
        // When the two are side by side along the road.
        const float reach = f.halfLength + playerHalfLength + END_MARGIN;
        Seen seen;
        if (!momentsWithin(f.z - playerZ, -closes, -reach, reach, seen.from, seen.to)) continue;
        if (seen.from > HORIZON_SECONDS) continue;
        // Across the road: where it is, and where a sideways move under way takes it.
        float left = f.x, right = f.x;
        if (other->IsChangingLane()) {
            left = std::min(left, other->NewPositionX());
            right = std::max(right, other->NewPositionX());
        } else if (!other->IsDrivingBack()) {
            // It may start a move any moment: as far as it could get by the time it is alongside.
            const float drift = std::min(TrafficCar::LANE_SHIFT, TrafficCar::LANE_SHIFT_SPEED * seen.from);
            left -= drift;
            right += drift;
        }
        seen.centre = 0.5f * (left + right);
        seen.halfWidth = 0.5f * (right - left) + f.halfWidth;
        seen.bodyX = f.x;
        seen.bodyHalfWidth = f.halfWidth;
        seen.closing = closes;
        _cars.push_back(seen);
    }
}

float InputAutopilot::firstMeeting(float fromX, float toX, float playerHalfWidth, float* closing,
                                   bool* alongside) const {
    const float speed = sidewaysSpeed();
    const float v = toX > fromX ? speed : (toX < fromX ? -speed : 0.0f);
    const float arrive = v != 0.0f ? (toX - fromX) / v : 0.0f;
    float first = NEVER;
    for (const Seen& car : _cars) {
        const float w = car.halfWidth + playerHalfWidth + _settings.sideMargin;
        // Side by side across the road while moving, then while staying at toX.
        float from = NEVER, to = NEVER;
        float a, b;
        if (momentsWithin(fromX, v, car.centre - w, car.centre + w, a, b) && a < arrive) {
            from = a;
            to = b >= arrive ? NEVER : b;
        }
        if (from == NEVER && std::fabs(toX - car.centre) < w) from = arrive;
        if (from == NEVER) continue;
        // Side by side along the road at the same time.
        const float start = std::max(from, car.from);
        if (start >= std::min(to, car.to) || start >= first) continue;
        first = start;
        if (closing) *closing = car.closing;
        if (alongside) *alongside = car.from <= 0.0f;
    }
    return first;
}

void InputAutopilot::updateInput() {
    driveInput = 1.0f;
    steerInput = 0.0f;
    isUsingHorn = false;
    RaceMaster* race = RaceMaster::instance.get();
    Vehicles::Base::BasePlayerCar* car = race ? race->playerCarReference.get() : nullptr;
    const int lanes = laneCount();
    if (!car || lanes <= 0) return;

    const engine::GameObject& body = *car->gameObject();
    const Footprint player = footprintOf(body, body.getComponent<engine::BoxCollider>());
    _handling = static_cast<float>(car->CurrentHandlingVal());
    if (_targetLane < 0) _targetLane = chooseLane(player.x);
    const int here = chooseLane(player.x);
    const GameDataContainer* data = GameDataContainer::instance;
    const float roadSpeed = data ? data->tilesMoveSpeed : 0.0f;
    const bool twoWays = data && data->GameType() == GAME_TYPE::TWO_WAYS;
    lookAtTraffic(player.z, player.halfLength, roadSpeed);

    // Each lane: the first meeting on the way there and staying in it.
    std::array<float, MAX_LANES> closing{};
    std::array<bool, MAX_LANES> alongside{};
    for (int lane = 0; lane < lanes; ++lane)
        _laneTime[lane] =
            firstMeeting(player.x, laneCentre(lane), player.halfWidth, &closing[lane], &alongside[lane]);

    // A car ahead in the player's direction can be followed: braking to its speed takes
    // closing / (2 × braking rate) seconds of the time left. A lane whose first meeting is such a car,
    // met late enough, is slow but safe; one already alongside cannot be slotted in behind, and an
    // oncoming car (closing faster than the road moves) can only be dodged.
    const float braking = brakingRate(*car);
    std::array<bool, MAX_LANES> followable{};
    for (int lane = 0; lane < lanes; ++lane)
        followable[lane] = closing[lane] <= roadSpeed && !alongside[lane] &&
                           _laneTime[lane] >= closing[lane] / (2.0f * braking) + FOLLOW_MARGIN_SECONDS;
    // Oncoming cars come into sight only a couple of seconds before they arrive, so an opposite lane
    // is only worth its bonus while the nearest lane of the player's direction (every way back leads
    // through it) is free to return to, or holds a car that can still be followed once an oncoming
    // car shows; without that it is left for a lane whose car can be followed.
    const float divide = _settings.oncomingBelowX;
    int nearestOwn = -1;
    for (int lane = lanes - 1; lane >= 0; --lane)
        if (laneCentre(lane) > divide) nearestOwn = lane;
    const bool wayBack =
        nearestOwn >= 0 && (_laneTime[nearestOwn] >= _settings.keepLaneSeconds ||
                            (followable[nearestOwn] &&
                             _laneTime[nearestOwn] >= closing[nearestOwn] / (2.0f * braking) +
                                                          FOLLOW_MARGIN_SECONDS + ONCOMING_WARNING_SECONDS));
    // The inner opposite lane is liked best: traffic there can be dodged to either side.
    auto score = [&](int lane) {
        const float time =
            followable[lane] ? std::max(_laneTime[lane], FOLLOWED_LANE_SECONDS) : _laneTime[lane];
        float s = std::min(time, HORIZON_SECONDS) - 0.1f * static_cast<float>(std::abs(lane - here));
        const float x = laneCentre(lane);
        // Without a way back an opposite lane is worth no more than just keeping it.
        if (twoWays && x < divide && !wayBack) s = std::min(s, _settings.keepLaneSeconds);
        if (twoWays && x < divide && wayBack)
            s += x > divide - _settings.laneWidth ? _settings.oppositeLaneBonus
                                                  : 0.3f * _settings.oppositeLaneBonus;
        return s;
    };
    // Re-planned once settled in the target lane, or at once when it turns dangerous.
    const bool settled =
        here == _targetLane && (_closePass || std::fabs(player.x - laneCentre(_targetLane)) < SETTLED_METRES);
    const bool endangered = _laneTime[_targetLane] < _settings.keepLaneSeconds;
    if (settled || endangered) {
        // In danger any lane that offers more time (or a car to follow) will do; otherwise it must
        // offer clearly more.
        const float gain = endangered ? 0.05f : _settings.changeGainSeconds;
        const int kept = _targetLane;
        int best = kept;
        float bestScore = score(kept);
        for (int lane = 0; lane < lanes; ++lane) {
            if (lane == kept) continue;
            const float s = score(lane);
            const bool safer = _laneTime[lane] > _laneTime[kept] || (followable[lane] && !followable[kept]);
            if (s > bestScore + gain && (!endangered || safer)) {
                best = lane;
                bestScore = s;
            }
        }
        _targetLane = best;
    }

    // Brake when every way meets traffic soon, down to the speed of the car ahead: slower would only
    // let the traffic behind catch up. Behind a car much slower than the road, braking starts as
    // early as matching its speed needs.
    const float closingHere = closing[_targetLane];
    const float brakeAt =
        std::max(_settings.brakeSeconds,
                 closingHere <= roadSpeed ? closingHere / (2.0f * braking) + FOLLOW_MARGIN_SECONDS : 0.0f);
    if (_laneTime[_targetLane] < brakeAt) driveInput = closingHere > MATCHED_SPEED ? -1.0f : 0.0f;
    // Oncoming traffic in the lane and no lane to leave to: braking now slows the car to the cars
    // beside it, so that one of them can be followed before the oncoming car arrives.
    if (closingHere > roadSpeed && _laneTime[_targetLane] < _settings.keepLaneSeconds) {
        bool wayOut = false;
        for (int lane = 0; lane < lanes; ++lane)
            wayOut = wayOut || (lane != _targetLane &&
                                (followable[lane] || _laneTime[lane] >= _settings.keepLaneSeconds));
        if (!wayOut) driveInput = -1.0f;
    }

    // Steer to the lane's centre, or toward a car in the next lane about to be passed, close but
    // clear of it (and only where that costs no time).
    _targetX = laneCentre(_targetLane);
    _closePass = false;
    if (here == _targetLane && settled && !endangered) {
        const Seen* pass = nullptr;
        for (const Seen& seen : _cars) {
            const float apart = std::fabs(seen.bodyX - _targetX);
            if (apart < 0.5f * _settings.laneWidth || apart > 1.5f * _settings.laneWidth) continue;
            if (seen.from < CLOSE_PASS_LEAD_SECONDS && (!pass || seen.from < pass->from)) pass = &seen;
        }
        if (pass) {
            const float apart = pass->bodyHalfWidth + player.halfWidth + _settings.closePassGap;
            const float hug = std::clamp(_targetX > pass->bodyX ? pass->bodyX + apart : pass->bodyX - apart,
                                         _targetX - CLOSE_PASS_REACH, _targetX + CLOSE_PASS_REACH);
            if (firstMeeting(player.x, hug, player.halfWidth, nullptr, nullptr) >= _laneTime[_targetLane]) {
                _targetX = hug;
                _closePass = true;
            }
        }
    }
    steerInput = std::clamp((_targetX - player.x) * _settings.steerPerMetre, -1.0f, 1.0f);
}

} // namespace Assets::Source::InputControl::InputTypes
