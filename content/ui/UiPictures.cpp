/*
 * Ties each picture name to the function that draws it and carries the results into the sprite
 * library. makePictures() runs the makers through addPictures(), which fills a packer and a map of
 * borders, and installPictures() hands both to SpriteLibrary::build and returns its status. The
 * drawing is thus finished before the library is touched, so the two steps can run at different
 * times. Both stages and pictureTable() rest on one constant table.
 */
#include "content/ui/UiPictures.h"

#include "content/ui/PictureMakers.h"

namespace content::ui {

namespace {
// All sides zero, which addPictures() takes as "not sliced".
constexpr engine::render::Border kNone{};
constexpr engine::render::Border kPanel{22, 22, 22, 22};
constexpr engine::render::Border kButton{20, 20, 20, 20};
constexpr engine::render::Border kBar{8, 8, 8, 8};

// Adding a picture takes one row here. The name is the key in both the packer and the border map,
// so it must be unique: a second sliced row of the same name would overwrite the first one's
// borders.
const PictureInfo kPictures[] = {
    {"ui_panel", PICTURE_KIND::PANEL, kPanel, &make::panel},
    {"ui_button", PICTURE_KIND::PANEL, kButton, &make::button},
    {"ui_rounded", PICTURE_KIND::PANEL, kButton, &make::rounded},
    {"ui_frame", PICTURE_KIND::PANEL, kButton, &make::frame},
    {"ui_bar", PICTURE_KIND::PANEL, kBar, &make::bar},
    {"ui_disc", PICTURE_KIND::SHAPE, kNone, &make::disc},
    {"ui_ring", PICTURE_KIND::SHAPE, kNone, &make::ring},
    {"icon_lock", PICTURE_KIND::SYMBOL, kNone, &make::lock},
    {"icon_coin", PICTURE_KIND::SYMBOL, kNone, &make::coin},
    {"icon_upgrade_speed", PICTURE_KIND::SYMBOL, kNone, &make::upgradeSpeed},
    {"icon_upgrade_handling", PICTURE_KIND::SYMBOL, kNone, &make::upgradeHandling},
    {"icon_upgrade_braking", PICTURE_KIND::SYMBOL, kNone, &make::upgradeBraking},
    {"icon_pedal_gas", PICTURE_KIND::SYMBOL, kNone, &make::pedalGas},
    {"icon_pedal_brake", PICTURE_KIND::SYMBOL, kNone, &make::pedalBrake},
    {"icon_arrow_left", PICTURE_KIND::SYMBOL, kNone, &make::arrowLeft},
    {"icon_arrow_right", PICTURE_KIND::SYMBOL, kNone, &make::arrowRight},
    {"icon_pause", PICTURE_KIND::SYMBOL, kNone, &make::pause},
    {"icon_play", PICTURE_KIND::SYMBOL, kNone, &make::play},
    {"icon_camera", PICTURE_KIND::SYMBOL, kNone, &make::camera},
    {"icon_horn", PICTURE_KIND::SYMBOL, kNone, &make::horn},
    {"icon_check", PICTURE_KIND::SYMBOL, kNone, &make::check},
    {"icon_close", PICTURE_KIND::SYMBOL, kNone, &make::close},
    {"icon_settings", PICTURE_KIND::SYMBOL, kNone, &make::settings},
    {"icon_flag", PICTURE_KIND::SYMBOL, kNone, &make::flag},
    {"world_city", PICTURE_KIND::SHAPE, kNone, &make::worldCity},
    {"world_city_windows", PICTURE_KIND::SHAPE, kNone, &make::worldCityWindows},
    {"world_desert", PICTURE_KIND::SHAPE, kNone, &make::worldDesert},
    {"world_bridge", PICTURE_KIND::SHAPE, kNone, &make::worldBridge},
    {"icon_wheels_stock_steel", PICTURE_KIND::WHEEL, kNone, &make::wheelStockSteel},
    {"icon_wheels_rally_mesh", PICTURE_KIND::WHEEL, kNone, &make::wheelRallyMesh},
    {"icon_wheels_turbine", PICTURE_KIND::WHEEL, kNone, &make::wheelTurbine},
    {"icon_wheels_split_spoke", PICTURE_KIND::WHEEL, kNone, &make::wheelSplitSpoke},
    {"icon_wheels_carbon_race", PICTURE_KIND::WHEEL, kNone, &make::wheelCarbonRace},
};
} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const PictureInfo> pictureTable() {
    return kPictures;
}

void addPictures(engine::render::AtlasPacker& packer,
                 std::unordered_map<std::string, engine::render::Border>& borders) {
    for (const PictureInfo& p : kPictures) {
        packer.add(p.name, p.make());
        // One side above zero is enough for an entry. Unsliced pictures get none, so the map ends
        // up with five: ui_panel at 22, ui_button, ui_rounded and ui_frame at 20, and ui_bar at 8.
        if (p.border.left > 0 || p.border.top > 0 || p.border.right > 0 || p.border.bottom > 0)
            borders[p.name] = p.border;
    }
}

MadePictures makePictures() {
    MadePictures made;
    addPictures(made.packer, made.borders);
    return made;
}

// Taken by value: a caller holding a named MadePictures should std::move it in to avoid a copy.
engine::Status installPictures(engine::ui::SpriteLibrary& library, MadePictures pictures) {
    return library.build(pictures.packer, std::move(pictures.borders));
}

// Does the drawing on the calling thread, before the build.
engine::Status installPictures(engine::ui::SpriteLibrary& library) {
    return installPictures(library, makePictures());
}

} // namespace content::ui
