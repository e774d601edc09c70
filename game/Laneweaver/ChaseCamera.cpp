#include "game/Laneweaver/ChaseCamera.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/GameManager.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Laneweaver {

void ChaseCamera::placeBehind(float x) {
    engine::Transform* t = transform();
    t->setPosition({x, height, carZ - behind});
    t->setRotation(engine::math::lookRotation(glm::vec3(0.0f, -height, behind + lookAhead)));
}

void ChaseCamera::update() {
    engine::Transform* t = transform();
    if (!target) {
        using Assets::Source::Game::Race::RaceMaster;
        RaceMaster* master = RaceMaster::instance.get();
        if (!master || !master->playerCarReference) return;
        _car = master->playerCarReference;
        target = _car->transform();
    }
    // The crash detaches the camera from the car: from then on this view shows the slide, whichever
    // view the player had.
    const Assets::Source::Vehicles::Base::BasePlayerCar* car = _car.get();
    if (!t->parent() && car && !car->IsControllable()) {
        followCrash(*target);
        return;
    }
    if (t->parent() || GameManager::Instance().CameraChanged) return;
    const float x = KestrowUtility::smoothDamp(t->position().x, target->position().x, _velocity, lateralLag,
                                               engine::Time::deltaTime());
    placeBehind(x);
}

void ChaseCamera::followCrash(const engine::Transform& car) {
    engine::Transform* t = transform();
    const glm::vec3 at = car.position();
    if (!_showsCrash) {
        _showsCrash = true;
        _crashStartOffset = t->position() - at;
        _crashStartRotation = t->rotation();
    }
    _crashSeconds += engine::Time::deltaTime();
    const float blend = std::clamp(_crashSeconds / CRASH_BLEND_SECONDS, 0.0f, 1.0f);
    const float w = blend * blend * (3.0f - 2.0f * blend); // eased in and out
    // Over the road toward its middle, so a car at the edge is seen against the road.
    const glm::vec3 crashPlace{at.x * 0.6f, CRASH_HEIGHT, at.z - CRASH_BEHIND};
    glm::vec3 place = glm::mix(at + _crashStartOffset, crashPlace, w);
    const glm::vec3 lookAt = at + glm::vec3(0.0f, 0.5f, CRASH_LOOK_AHEAD);
    const glm::quat crashRotation = engine::math::lookRotation(lookAt - place);
    const glm::quat rotation = glm::slerp(_crashStartRotation, crashRotation, w);
    // The hit shakes the view, across and up, and it settles within half a second.
    const float shake = SHAKE_METRES * std::exp(-_crashSeconds / SHAKE_SECONDS);
    place += rotation * glm::vec3(shake * std::sin(_crashSeconds * 47.0f),
                                  shake * std::sin(_crashSeconds * 61.0f + 1.0f), 0.0f);
    t->setPosition(place);
    t->setRotation(rotation);
}

} // namespace Laneweaver
