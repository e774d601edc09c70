#include "content/MenuScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/menu/MenuInterface.h"
#include "content/menu/Showroom.h"

#include "game/Laneweaver/MenuMusic.h"

#include "engine/core/GameObject.h"

namespace content {

void buildMenu() {
    addDataMaster();
    const menu::ShowroomParts showroom = menu::buildShowroom(dataContainers().gameData.worldType);
    menu::buildMenuInterface(showroom);
    engine::GameObject::create("MenuMusic")->addComponent<Laneweaver::MenuMusic>();
}

} // namespace content
