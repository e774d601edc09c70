#pragma once
// The makers of the interface's pictures, one per picture (UiPictures.cpp lists them by name).
#include "engine/render/Texture.h"

namespace content::ui::make {

// Panels and button faces (nine-slice) and plain shapes.
engine::render::Image panel();
engine::render::Image button();
engine::render::Image rounded();
engine::render::Image frame();
engine::render::Image bar();
engine::render::Image disc();
engine::render::Image ring();

// Symbols: white on transparency with a soft shadow, to be tinted by the image colour.
engine::render::Image lock();
engine::render::Image coin();
engine::render::Image upgradeSpeed();
engine::render::Image upgradeHandling();
engine::render::Image upgradeBraking();
engine::render::Image pedalGas();
engine::render::Image pedalBrake();
engine::render::Image arrowLeft();
engine::render::Image arrowRight();
engine::render::Image pause();
engine::render::Image play();
engine::render::Image camera();
engine::render::Image horn();
engine::render::Image check();
engine::render::Image close();
engine::render::Image settings();
engine::render::Image flag();

// The worlds' skylines for the loading screens, white for tinting (512 x 128).
engine::render::Image worldCity();
engine::render::Image worldCityWindows();
engine::render::Image worldDesert();
engine::render::Image worldBridge();

// Wheel packs, in colour.
engine::render::Image wheelStockSteel();
engine::render::Image wheelRallyMesh();
engine::render::Image wheelTurbine();
engine::render::Image wheelSplitSpoke();
engine::render::Image wheelCarbonRace();

} // namespace content::ui::make
