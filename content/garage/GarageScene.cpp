#include "content/garage/GarageScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/MenuScene.h"
#include "content/garage/GarageInterface.h"
#include "content/menu/Showroom.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Laneweaver/GarageCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content {

void buildGarage() {
    // Before the data master: the garage master, when the scene ends, puts back the last owned
    // composition before the catalogue is saved.
    engine::GameObject* garage = engine::GameObject::create("GarageMaster");
    garage->addComponent<Assets::Source::GarageSystem::GarageMaster>();
    addDataMaster();
    menu::ShowroomParts showroom = menu::buildShowroom(dataContainers().gameData.worldType);
    // The garage puts every car on the turntable itself, and its title is the car's name.
    showroom.showroom->placeCar = false;
    showroom.showroom->degreesPerSecond = 5.0f;
    if (showroom.title) showroom.title->setActive(false);
    // The car in the middle, seen from in front and a little above; the framing follows the aspect.
    auto* camera = showroom.camera->getComponent<engine::render::Camera>();
    camera->fieldOfView = 30.0f;
    auto* framing = showroom.camera->addComponent<Laneweaver::GarageCamera>();
    framing->target = showroom.carStand + glm::vec3(0.0f, 0.45f, 0.0f);
    framing->viewFrom = {0.62f, 0.3f, 1.0f};

    garage->transform()->setPosition(showroom.carStand);

    garage::buildGarageInterface(showroom.worlds);
    addMenuSceneAudio();
}

} // namespace content
