#include "content/MenuScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/RaceAudio.h"
#include "content/menu/MenuInterface.h"
#include "content/menu/Showroom.h"

namespace content {

void buildMenu() {
    addDataMaster();
    const menu::ShowroomParts showroom = menu::buildShowroom(dataContainers().gameData.worldType);
    menu::buildMenuInterface(showroom);
    addMenuAudio();
}

} // namespace content
