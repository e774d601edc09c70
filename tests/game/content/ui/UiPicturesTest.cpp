// The interface's generated pictures: every name the container assets use resolves in the packed
// atlas, and each picture is a clean shape (something drawn, transparent around it, symbols white
// so an image colour can tint them). Set LANEWEAVER_RENDER_OUT to a folder to keep the atlas.
#include "content/ui/UiPictures.h"
#include "content/ContainerAssets.h"
#include "engine/render/Png.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using content::ui::PICTURE_KIND;
using engine::render::Image;

nlohmann::json readAsset(const char* file) {
    std::ifstream in(content::contentDataDir() / file);
    return nlohmann::json::parse(in);
}

TEST(UiPicturesTest, EveryPictureTheAssetsNameIsInTheAtlas) {
    engine::ui::SpriteLibrary library;
    engine::Status installed = content::ui::installPictures(library);
    ASSERT_TRUE(installed) << installed.error();

    std::vector<std::string> names;
    for (const char* key : {"speedUpgradeSprite", "handlingUpgradeSprite", "brakingUpgradeSprite"})
        names.push_back(readAsset("ui.json").at(key).get<std::string>());
    const nlohmann::json catalogue = readAsset("catalogue.json");
    for (const auto& wheel : catalogue.at("wheels"))
        names.push_back(wheel.at("wheelIconSprite").get<std::string>());
    ASSERT_EQ(names.size(), 8u);
    for (const std::string& name : names)
        EXPECT_TRUE(library.contains(name)) << name;
    for (const auto& p : content::ui::pictureTable())
        EXPECT_TRUE(library.contains(p.name)) << p.name;
    EXPECT_FALSE(library.contains("icon_missing"));

    // Every picture in a 1024 x 1024 atlas (4 MB on the GPU; the next size up is four times that).
    EXPECT_LE(library.atlas()->texture()->width(), 1024);
    EXPECT_LE(library.atlas()->texture()->height(), 1024);

    // Nine-slice pictures carry their borders; the others none.
    EXPECT_EQ(library.find("ui_panel")->border.left, 22.0f);
    EXPECT_EQ(library.find("icon_lock")->border.left, 0.0f);

    if (const char* out = std::getenv("LANEWEAVER_RENDER_OUT")) {
        // Over a mid blue, so the white symbols show.
        Image shown = library.atlas()->texture()->image();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                glm::vec4 c = glm::vec4(shown.at(x, y)) / 255.0f;
                glm::vec3 mixed = glm::mix(glm::vec3(0.22f, 0.32f, 0.48f), glm::vec3(c), c.a) * 255.0f;
                shown.set(x, y, {std::uint8_t(mixed.r), std::uint8_t(mixed.g), std::uint8_t(mixed.b), 255});
            }
        ASSERT_TRUE(engine::render::writePng(std::filesystem::path(out) / "ui-atlas.png", shown));
    }
}

TEST(UiPicturesTest, PicturesAreCleanShapes) {
    for (const auto& info : content::ui::pictureTable()) {
        SCOPED_TRACE(info.name);
        Image img = info.make();
        ASSERT_TRUE(img.valid());
        int opaque = 0, clear = 0, whiteOpaque = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                glm::u8vec4 c = img.at(x, y);
                opaque += c.a > 240;
                clear += c.a < 8;
                whiteOpaque += c.a > 240 && c.r > 200 && c.g > 200 && c.b > 200;
            }
        const int area = img.width * img.height;
        EXPECT_GT(opaque + (info.kind == PICTURE_KIND::PANEL ? area : 0), area / 20) << "too little is drawn";
        // Rounded corners, or room around a symbol.
        EXPECT_GT(clear, 0);
        EXPECT_LT(opaque, area);
        if (info.kind == PICTURE_KIND::SYMBOL && std::string_view(info.name) != "icon_coin") {
            EXPECT_GT(whiteOpaque, opaque / 2) << "symbols are white, for tinting";
        }
        // The corners of a nine-slice picture fit in its borders.
        if (info.border.left > 0) {
            EXPECT_LE(info.border.left + info.border.right, float(img.width));
            EXPECT_LE(info.border.top + info.border.bottom, float(img.height));
        }
        // Fully transparent pixels carry the colour of the shape next to them, so filtering the
        // edges does not draw a dark fringe around a white symbol.
        if (info.kind == PICTURE_KIND::SYMBOL && std::string_view(info.name) != "icon_coin") {
            int darkFringe = 0;
            for (int y = 1; y + 1 < img.height; ++y)
                for (int x = 1; x + 1 < img.width; ++x) {
                    glm::u8vec4 c = img.at(x, y);
                    if (c.a == 0 && img.at(x + 1, y).a > 128 && c.r < 100) ++darkFringe;
                }
            EXPECT_EQ(darkFringe, 0);
        }
    }
}

} // namespace
