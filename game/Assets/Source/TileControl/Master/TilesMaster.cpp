/*
 * Creates the spawner and motor at start, has the spawner lay the road, then runs both each frame
 * while a race is on. Passed tiles arrive separately, through the trigger event, and go straight
 * to the spawner. The subscription lasts only while the component is enabled.
 */
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"

namespace Assets::Source::TileControl::Master {

void TilesMaster::awake() {
    initializeCustomMono();
    reportNullReferences(); // "Tiles Parent is null"
}

void TilesMaster::subscribe() {
    Components::TilesTrigger::onTriggerEnter.subscribe<&TilesMaster::recycleTiles>(this);
}

void TilesMaster::unsubscribe() {
    Components::TilesTrigger::onTriggerEnter.unsubscribe<&TilesMaster::recycleTiles>(this);
}

void TilesMaster::createTileModules() {
    auto spawner = std::make_unique<System::TilesSpawner>();
    spawner->initializeTilesModule(this);
    auto motor = std::make_unique<System::TilesMotor>();
    motor->initializeTilesModule(this);
    tilesSpawner(std::move(spawner));
    tilesMotor(std::move(motor));
    // Raw pointers to the modules owned above, taken from the members because the moves have
    // emptied the locals.
    modules = {_tileSpawner.get(), _tileMotor.get()};
}

void TilesMaster::start() {
    createTileModules();
    const auto* data = DataControl::GameData::GameDataContainer::instance.get();
    // Without game data the amount is 0, so no tiles are requested.
    _tileSpawner->spawnFirstTiles(data ? data->tilesPoolSize : 0);
}

void TilesMaster::update() {
    const Game::Race::RaceMaster* race = Game::Race::RaceMaster::instance.get();
    if (!race || !race->IsGameOn()) return;
    for (Base::ITilesModule* module : modules)
        if (module) module->updateTilesModule();
}

void TilesMaster::recycleTiles(Base::BaseTile* tile) {
    // The subscription is made in onEnable but the spawner only in start, hence the check.
    if (_tileSpawner) _tileSpawner->relocateTileToTopStack(tile);
}

} // namespace Assets::Source::TileControl::Master
