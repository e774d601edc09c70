#pragma once
// The interface's pictures, made by code: panel and button faces (nine-slice), plain shapes,
// symbols (lock, coin, upgrades, pedals, arrows, pause, play, camera, horn, check, close, settings)
// the three worlds' skylines for the loading screens and one icon per wheel pack. They are packed into one
// atlas and looked up by name; the names the container assets use ("icon_upgrade_speed",
// "icon_wheels_turbine", ...) are among them.
//
// At start (or before a scene shows its interface):
//     auto& interface = engine::Runtime::current().service<engine::ui::Interface>();
//     if (auto s = content::ui::installPictures(interface.sprites()); !s) engine::Log::error(s.error());
#include "engine/core/Result.h"
#include "engine/render/AtlasPacker.h"
#include "engine/ui/SpriteLibrary.h"

#include <span>
#include <string>
#include <unordered_map>

namespace content::ui {

enum class PICTURE_KIND { PANEL, SHAPE, SYMBOL, WHEEL };

struct PictureInfo {
    const char* name;
    PICTURE_KIND kind;
    engine::render::Border border; // nine-slice borders in the picture's pixels (zero: not sliced)
    engine::render::Image (*make)();
};

// Every picture, in a fixed order.
std::span<const PictureInfo> pictureTable();
// Adds every picture to `packer` and their borders to `borders`.
void addPictures(engine::render::AtlasPacker& packer,
                 std::unordered_map<std::string, engine::render::Border>& borders);
// Every picture made, not yet packed: what installPictures needs. Pure work on no shared state, so
// it may run on another thread (the game makes them while its window and GL come up).
struct MadePictures {
    engine::render::AtlasPacker packer;
    std::unordered_map<std::string, engine::render::Border> borders;
};
MadePictures makePictures();
// Packs and installs pictures made by makePictures().
engine::Status installPictures(engine::ui::SpriteLibrary& library, MadePictures pictures);
// Makes, packs and installs every picture.
engine::Status installPictures(engine::ui::SpriteLibrary& library);

} // namespace content::ui
