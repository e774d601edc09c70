#include "game/Laneweaver/ChaseCamera.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/GameManager.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Laneweaver {

void ChaseCamera::placeBehind(float x) {
    engine::Transform* t = transform();
    t->setPosition({x, height, carZ - behind});
    t->setRotation(engine::math::lookRotation(glm::vec3(0.0f, -height, behind + lookAhead)));
}

void ChaseCamera::update() {
    engine::Transform* t = transform();
    if (t->parent() || GameManager::Instance().CameraChanged) return;
    if (!target) {
        using Assets::Source::Game::Race::RaceMaster;
        RaceMaster* master = RaceMaster::instance.get();
        if (!master || !master->playerCarReference) return;
        target = master->playerCarReference->transform();
    }
    const float x = KestrowUtility::smoothDamp(t->position().x, target->position().x, _velocity, lateralLag,
                                               engine::Time::deltaTime());
    placeBehind(x);
}

} // namespace Laneweaver
