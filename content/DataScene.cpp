#include "content/DataScene.h"

#include "content/ContainerAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace content {

Assets::Source::DataControl::Master::DataMaster* addDataMaster() {
    using Assets::Source::DataControl::Master::DataMaster;
    // Hold the creation hooks back until the list is set: awake initialises the containers.
    engine::Runtime::Batch batch(engine::Runtime::current());
    engine::GameObject* object = engine::GameObject::create("DataMaster");
    auto* master = object->addComponent<DataMaster>();
    DataContainers& c = dataContainers();
    master->dataContainers = {&c.gameData, &c.settings, &c.gamePrefs, &c.audio,
                              &c.traffic,  &c.ui,       &c.profile,   &c.cars};
    return master;
}

} // namespace content
