#include "content/MenuScene.h"

#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "content/RaceAudio.h"
#include "content/menu/MenuInterface.h"
#include "content/menu/Showroom.h"

#include "game/Laneweaver/MenuMusic.h"

#include "engine/core/GameObject.h"

namespace content {

void addMenuSceneAudio() {
    // The interface sounds are made from here on; the music player and the interface sound object
    // come in once they are (the player makes its own track and plays it when it is made), and then
    // the race's sounds are made too, so the race starts without waiting. Without sound nothing is
    // made and nothing is waited for.
    prepareSceneSounds(false);
    auto* music = engine::GameObject::create("MenuMusic")->addComponent<Laneweaver::MenuMusic>();
    const auto& audio = dataContainers().audio;
    if (soundIsHeard())
        for (const engine::AudioClip* clip :
             {&audio.buttonClickSound, &audio.purchaseSound, &audio.upgradeClickSound})
            music->clips.push_back(clip->name);
    music->whenReady = [] {
        addMenuAudio();
        prepareSceneSounds(true);
    };
}

void buildMenu() {
    addDataMaster();
    const menu::ShowroomParts showroom = menu::buildShowroom(dataContainers().gameData.worldType);
    menu::buildMenuInterface(showroom);
    addMenuSceneAudio();
}

} // namespace content
