/*
 * Connects the button, the car's animator and the first-person camera. A press or release moves no
 * camera itself: it sets the animator's boolean, and easeCamera follows the animator's state frame
 * by frame, so the view moves with the animation and not with the finger. Nothing eases until
 * findCar has stored the car's handles and the camera's resting place.
 */
#include "game/Global/WheeleButton.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/CustomPlayerMenu.h"
#include "game/Global/FindWithTag.h"
#include "game/Global/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Time.h"

void WheeleButton::visitReferences(engine::ReferenceVisitor& v) {
    v(playerAnimator);
    v(player);
    v(fpsCam);
}

void WheeleButton::onEnable() {
    GameManager::Instance().isRacing = true;
}

void WheeleButton::WheelDown() {
    engine::Log::info("WHeel is Donw");
}

void WheeleButton::update() {
    if (!player) {
        findCar();
        return;
    }
    if (GameManager::Instance().CameraChanged) easeCamera();
}

void WheeleButton::findCar() {
    engine::GameObject* car = findWithTag(Assets::Source::Vehicles::Base::BasePlayerCar::PLAYER_TAG);
    if (!car) return;
    // Setting player ends the search, so the camera and animator below are looked up once, along
    // with it.
    player = car->transform();
    const auto& children = car->children();
    fpsCam = children.empty() ? nullptr : children.front()->transform();
    // Taken before any easing, as both target views are built from it: a rest of (0, 1.2, 0.3)
    // gives a raised view of (0, 1.82, -0.58).
    if (fpsCam) fpsCamOrigitionalPosition = fpsCam->localPosition();
    if (CustomPlayerMenu* menu = car->getComponent<CustomPlayerMenu>()) {
        if (menu->mainMenuAnimator) menu->mainMenuAnimator->setEnabled(false);
        if (menu->gamePlayAnimator) menu->gamePlayAnimator->setEnabled(true);
    }
    playerAnimator = car->getComponent<engine::Animator>();
}

void WheeleButton::easeCamera() {
    engine::Transform* cam = fpsCam.get();
    const engine::Animator* animator = playerAnimator.get();
    if (!cam || !animator) return;
    const float dt = engine::Time::deltaTime();
    const glm::vec3 now = cam->localPosition();
    const bool riding = animator->currentStateInfo().fullPathHash == rideHash;
    if (riding) {
        // The lerp time acts as a rate here: at 0.5 and a 0.02 s frame the camera covers 1% of the
        // remaining way. Its own x goes into the target, so the easing leaves x alone.
        cam->setLocalPosition(glm::mix(now, ridingView(now.x), dt * fpsCamDownLerpTime));
        // Once per return to the riding loop: a line every frame would flood the log.
        if (!_riding) engine::Log::info("Riding");
    } else {
        cam->setLocalPosition(glm::mix(now, raisedView(now.x), dt * fpsCamUpLerpTime));
    }
    _riding = riding;
}

void WheeleButton::onPointerDown(const engine::ui::PointerEventData&) {
    engine::Log::info("Button Donw");
    wheeleCamDown = false;
    if (playerAnimator) playerAnimator->setBool("Wheele", false);
    const float x = fpsCam ? fpsCam->localPosition().x : 0.0f;
    fpsCamNewPosition = raisedView(x);
    startRoutine("ChangeFPSWheeleUpPosition", ChangeFPSWheeleUpPosition());
    stopRoutine("ChangeFPSWheeleDownPosition");
}

void WheeleButton::onPointerUp(const engine::ui::PointerEventData&) {
    // A release within the 0.8 s wait cancels the pending routine, so wheeleCamUp is not set late.
    stopRoutine("ChangeFPSWheeleUpPosition");
    startRoutine("ChangeFPSWheeleDownPosition", ChangeFPSWheeleDownPosition());
    wheeleCamUp = false;
    wheeleCamDown = true;
    if (playerAnimator) playerAnimator->setBool("Wheele", true);
    const float x = fpsCam ? fpsCam->localPosition().x : 0.0f;
    fpsCamNewPosition = ridingView(x);
}

engine::Routine WheeleButton::ChangeFPSWheeleUpPosition() {
    // The field that serves easeCamera as a rate is a wait in seconds here.
    co_await engine::seconds(fpsCamUpLerpTime);
    wheeleCamUp = true;
}

engine::Routine WheeleButton::ChangeFPSWheeleDownPosition() {
    co_await engine::seconds(fpsCamDownLerpTime);
    wheeleCamDown = true;
}
