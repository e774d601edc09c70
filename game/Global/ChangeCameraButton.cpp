/*
 * Toggles the main camera between the pose it had at the start and the player car's first child
 * node. start() saves that pose in a separate node, and ChangeCamera() either detaches the camera
 * and restores it or attaches the camera to the car. isFirstPerson decides which way a press goes.
 */
#include "game/Global/ChangeCameraButton.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/FindWithTag.h"
#include "game/Global/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/References.h"

void ChangeCameraButton::visitReferences(engine::ReferenceVisitor& v) {
    v(Cam);
    v(player);
    v(fpsCam);
    v(defaultCamerPosition);
}

void ChangeCameraButton::start() {
    // Every race starts in the chase view: the run-wide flag may still say first-person from the
    // race before, which would hold the chase camera and move the first-person node.
    GameManager::Instance().CameraChanged = false;
    if (!Cam || !defaultCamerPosition) return;
    defaultCamerPosition->setPosition(Cam->position());
    defaultCamerPosition->setRotation(Cam->rotation());
}

void ChangeCameraButton::ChangeCamera() {
    // The lookup is kept for later presses and repeated once the handle is empty; without a car
    // the press does nothing.
    if (!player) {
        engine::GameObject* car = findWithTag(Assets::Source::Vehicles::Base::BasePlayerCar::PLAYER_TAG);
        if (!car) return;
        player = car->transform();
        const auto& children = car->children();
        fpsCam = children.empty() ? nullptr : children.front()->transform();
    }
    engine::Transform* cam = Cam.get();
    if (!cam) return;
    GameManager& game = GameManager::Instance();
    if (isFirstPerson) {
        game.CameraChanged = false;
        isFirstPerson = false;
        cam->setParent(nullptr, true);
        if (defaultCamerPosition) {
            cam->setPosition(defaultCamerPosition->position());
            cam->setRotation(defaultCamerPosition->rotation());
        }
        return;
    }
    engine::Transform* node = fpsCam.get();
    // Leaving before either flag changes keeps isFirstPerson and CameraChanged in step.
    if (!node) return;
    game.CameraChanged = true;
    cam->setParent(node, true);
    cam->setPosition(node->position());
    cam->setRotation(node->rotation());
    isFirstPerson = true;
}
