#pragma once
// Places the data master in the scene being built: scene builders call it so that every scene
// with a data master drives the same eight containers in the same order.
#include "game/Assets/Source/DataControl/Master/DataMaster.h"

namespace content {

// Creates the "DataMaster" object with its DataMaster wired to the application's containers
// (game data, settings, game prefs, audio, traffic, interface, profile, catalogue). The
// containers are wired before the master wakes up, also when no builder batch is open.
Assets::Source::DataControl::Master::DataMaster* addDataMaster();

} // namespace content
