#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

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

float InputAutopilot::sidewaysSpeed() const {
    // The slowest the car can move sideways: the handling at its lowest rating.
    const GameDataContainer* data = GameDataContainer::instance;
    const float speed = data ? data->translateSpeed * data->minHandlingMappedApplyVal : 0.0f;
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

float InputAutopilot::firstMeeting(float fromX, float toX, float playerHalfWidth, float* closing) const {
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
    if (_targetLane < 0) _targetLane = chooseLane(player.x);
    const int here = chooseLane(player.x);
    const GameDataContainer* data = GameDataContainer::instance;
    const float roadSpeed = data ? data->tilesMoveSpeed : 0.0f;
    const bool twoWays = data && data->GameType() == GAME_TYPE::TWO_WAYS;
    lookAtTraffic(player.z, player.halfLength, roadSpeed);

    // Each lane: the first meeting on the way there and staying in it.
    std::array<float, MAX_LANES> closing{};
    for (int lane = 0; lane < lanes; ++lane)
        _laneTime[lane] = firstMeeting(player.x, laneCentre(lane), player.halfWidth, &closing[lane]);

    // The inner opposite lane is liked best: traffic there can be dodged to either side.
    auto score = [&](int lane) {
        float s =
            std::min(_laneTime[lane], HORIZON_SECONDS) - 0.1f * static_cast<float>(std::abs(lane - here));
        const float x = laneCentre(lane);
        if (twoWays && x < 0.0f)
            s += x > -_settings.laneWidth ? _settings.oppositeLaneBonus : 0.3f * _settings.oppositeLaneBonus;
        return s;
    };
    // Re-planned once settled in the target lane, or at once when it turns dangerous.
    const bool settled =
        here == _targetLane && (_closePass || std::fabs(player.x - laneCentre(_targetLane)) < SETTLED_METRES);
    const bool endangered = _laneTime[_targetLane] < _settings.keepLaneSeconds;
    if (settled || endangered) {
        // In danger any lane that offers more time will do; otherwise it must offer clearly more.
        const float gain = endangered ? 0.05f : _settings.changeGainSeconds;
        const int kept = _targetLane;
        int best = kept;
        float bestScore = score(kept);
        for (int lane = 0; lane < lanes; ++lane) {
            if (lane == kept) continue;
            const float s = score(lane);
            if (s > bestScore + gain && (!endangered || _laneTime[lane] > _laneTime[kept])) {
                best = lane;
                bestScore = s;
            }
        }
        _targetLane = best;
    }

    // Brake when every way meets traffic soon, down to the speed of the car ahead: slower would only
    // let the traffic behind catch up.
    if (_laneTime[_targetLane] < _settings.brakeSeconds)
        driveInput = closing[_targetLane] > MATCHED_SPEED ? -1.0f : 0.0f;

    // Steer to the lane's centre, or toward a car in the next lane about to be passed, close but
    // clear of it (and only where that costs no time).
    _targetX = laneCentre(_targetLane);
    _closePass = false;
    if (here == _targetLane && settled) {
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
            if (firstMeeting(player.x, hug, player.halfWidth, nullptr) >= _laneTime[_targetLane]) {
                _targetX = hug;
                _closePass = true;
            }
        }
    }
    steerInput = std::clamp((_targetX - player.x) * _settings.steerPerMetre, -1.0f, 1.0f);
}

} // namespace Assets::Source::InputControl::InputTypes
