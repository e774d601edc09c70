/*
 * Publishes the race configuration and draws road tiles from the list that matches the current
 * world type.
 */
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Assets::Source::DataControl::GameData {

void GameDataContainer::initializeContainer() {
    instance = this;
}

engine::GameObject* GameDataContainer::getTile() const {
    const std::vector<engine::Handle<engine::GameObject>>* tiles = nullptr;
    switch (worldType) {
    case WORLD_TYPE::WORLD_A:
        tiles = &tilesWorldA_Prefabs;
        break;
    case WORLD_TYPE::WORLD_B:
        tiles = &tilesWorldB_Prefabs;
        break;
    case WORLD_TYPE::WORLD_C:
        tiles = &tilesWorldC_Prefabs;
        break;
    // The enum is backed by int32_t, so a value outside the three worlds can occur.
    default:
        return nullptr;
    }
    if (tiles->empty()) {
        engine::Log::error("No road tiles for the current world");
        return nullptr;
    }
    // The upper bound is excluded, so the last tile is not drawn; with one tile the draw gives 0.
    const auto count = static_cast<int32_t>(tiles->size());
    // Four tiles give range(0, 3), hence index 0, 1 or 2; the empty check above keeps the bound
    // from becoming -1.
    const int32_t index = engine::Random::range(0, count - 1);
    return (*tiles)[static_cast<std::size_t>(index)].get();
}

} // namespace Assets::Source::DataControl::GameData
