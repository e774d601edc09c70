#pragma once
// The race configuration the modules read. The data master publishes it before any car starts; a
// car run without one (a bare test scene) reads the configuration's defaults instead.
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

namespace Assets::Source::Vehicles::Modules {

inline const DataControl::GameData::GameDataContainer& gameConfig() {
    static const DataControl::GameData::GameDataContainer defaults;
    return DataControl::GameData::GameDataContainer::instance
               ? *DataControl::GameData::GameDataContainer::instance
               : defaults;
}

} // namespace Assets::Source::Vehicles::Modules
