// Race frames of the three worlds and pictures of the car models, drawn offscreen: not blank, sky
// at the top and road at the bottom in each world's colours, the car in its paint, and the stop
// lights brighter than the tail lights. Set LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"
#include "tests/engine/render/GlFixture.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/visuals/ModelStage.h"
#include "content/visuals/Shapes.h"
#include "content/visuals/WorldLook.h"

#include "game/Global/ChangeCameraButton.h"

#include "engine/render/GlBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Rendering.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::WORLD_TYPE;
using engine::render::Image;
using testing_support::meanColor;

constexpr int W = 320, H = 180;

void keep(const Image& img, const std::string& name) {
    if (const char* out = std::getenv("LANEWEAVER_RENDER_OUT")) {
        ASSERT_TRUE(engine::render::writePng(std::filesystem::path(out) / name, img));
    }
}

// Distinct colours in steps of 16 per channel: a blank or one-colour picture has a handful.
std::size_t colourCount(const Image& img) {
    std::set<int> colours;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec4 c = img.at(x, y);
            colours.insert((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
        }
    return colours.size();
}

class GlRaceLook : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
    }
};

TEST_F(GlRaceLook, EachWorldShowsItsSkyAboveAndItsRoadBelow) {
    struct Case {
        WORLD_TYPE world;
        content::visuals::WORLD_LOOK look;
        const char* picture;
    };
    const Case cases[] = {
        {WORLD_TYPE::WORLD_A, content::visuals::WORLD_LOOK::CITY_DUSK, "race-a.png"},
        {WORLD_TYPE::WORLD_B, content::visuals::WORLD_LOOK::DESERT_DAY, "race-b.png"},
        {WORLD_TYPE::WORLD_C, content::visuals::WORLD_LOOK::ISLAND_BRIDGE, "race-c.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::Runtime race{engine::Runtime::Options{0.0133}};
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = W;
        options.height = H;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        auto& rendering = race.service<engine::render::Rendering>();
        rendering.setBackend(std::move(*backend));
        ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        auto& game = containers().gameData;
        game.worldType = c.world;
        // Only the world's first tile kind, so the picture does not depend on the road's draw.
        for (auto* tiles : {&game.tilesWorldA_Prefabs, &game.tilesWorldB_Prefabs, &game.tilesWorldC_Prefabs})
            *tiles = {tiles->front(), tiles->front()};
        // A red car, which no world's light makes of its road or scenery.
        containers().cars.vehicleCreator.paintResourceName = "Paint_Crimson";
        ASSERT_TRUE(race.startScene("race"));
        race.run(200);
        // The 3D view alone: the race screen's panels cover the top centre and the bottom corners.
        engine::GameObject* canvas = engine::findObject("RaceCanvas");
        ASSERT_NE(canvas, nullptr);
        canvas->setActive(false);
        race.step();
        auto picture = rendering.backend().capture(rendering.frame(), 1);
        ASSERT_TRUE(picture) << picture.error();
        const Image& img = *picture;
        keep(img, c.picture);

        EXPECT_GT(colourCount(img), 60u);
        // The sky over the road at the top, between the world's horizon and zenith colours and blue
        // overhead, at dusk too (most of the blocks along the top: a sign or a cable may pass).
        const engine::render::Environment env =
            content::visuals::worldEnvironment(c.look, content::visuals::sunTravel());
        const glm::vec3 low = glm::min(env.skyHorizon, env.skyZenith) - 0.06f;
        const glm::vec3 high = glm::max(env.skyHorizon, env.skyZenith) + 0.06f;
        int skyBlocks = 0;
        glm::vec3 sky(0.0f);
        for (int block = 0; block < 5; ++block) {
            const glm::vec3 s = meanColor(img, W / 2 - 50 + 20 * block, 2, 20, 6) / 255.0f;
            const bool isSky =
                glm::all(glm::greaterThanEqual(s, low)) && glm::all(glm::lessThanEqual(s, high)) && s.b > s.r;
            skyBlocks += isSky;
            if (isSky) sky = s;
        }
        EXPECT_GE(skyBlocks, 3);
        // Asphalt at the bottom left (the hard shoulder): a near grey, neither black nor white, unlike
        // the sky (the desert's faded asphalt is a warm one).
        const glm::vec3 road = meanColor(img, 10, H - 20, 40, 14) / 255.0f;
        const float spread = std::max({road.r, road.g, road.b}) - std::min({road.r, road.g, road.b});
        EXPECT_LT(spread, 0.2f) << "road " << road.r << "," << road.g << "," << road.b;
        EXPECT_GT(road.g, 0.2f);
        EXPECT_LT(road.g, 0.7f);
        EXPECT_GT(sky.b - sky.r, road.b - road.r + 0.05f); // the sky is the bluer
        // The player's car in the middle at the bottom, in the selected paint.
        const glm::vec3 body = meanColor(img, W / 2 - 16, 133, 32, 4) / 255.0f;
        EXPECT_GT(body.r, body.b + 0.3f) << "car " << body.r << "," << body.g << "," << body.b;
        EXPECT_GT(body.r, body.g + 0.3f) << "car " << body.r << "," << body.g << "," << body.b;
        race.shutdown();
    }
}

// Share of the picture darker than `level` in every channel.
double darkShare(const Image& img, int level) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec4 c = img.at(x, y);
            n += c.r < level && c.g < level && c.b < level;
        }
    return double(n) / double(img.width * img.height);
}

// Share of a block of the picture in a red paint.
double redShare(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const glm::vec3 c = glm::vec3(img.at(x, y)) / 255.0f;
            n += c.r > 0.3f && c.r > 2.5f * c.g && c.r > 2.5f * c.b; // not the desert's red-brown rocks
        }
    return double(n) / double(w * h);
}

// The camera button's driver's view, on every car: from the first frame after the switch, and still
// at the tenth, the road and sky ahead over the car's own (red) bonnet, not the inside of the cabin.
TEST_F(GlRaceLook, TheDriversViewShowsTheRoadAheadFromItsFirstFrameOnEveryCar) {
    const auto slots = [] {
        EXPECT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        std::vector<std::string> names;
        for (const auto& slot : containers().cars.carsDataSlots)
            names.push_back(slot.carObject.garageCarPrefab->name());
        return names;
    }();
    ASSERT_GE(slots.size(), 5u);
    for (const std::string& name : slots) {
        SCOPED_TRACE(name);
        engine::Runtime race{engine::Runtime::Options{0.0133}};
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = W;
        options.height = H;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        auto& rendering = race.service<engine::render::Rendering>();
        rendering.setBackend(std::move(*backend));
        ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        auto& game = containers().gameData;
        game.worldType = WORLD_TYPE::WORLD_B;
        game.trafficPoolSize = 0; // the road alone ahead
        containers().cars.vehicleCreator.bodyResourceName = name;
        containers().cars.vehicleCreator.paintResourceName = "Paint_Crimson";
        ASSERT_TRUE(race.startScene("race"));
        race.run(120);
        engine::GameObject* button = engine::findObject("CameraButton");
        ASSERT_NE(button, nullptr);
        button->getComponent<ChangeCameraButton>()->ChangeCamera();
        engine::findObject("RaceCanvas")->setActive(false);
        for (int frame = 1; frame <= 10; ++frame) {
            race.step();
            if (frame != 1 && frame != 10) continue;
            SCOPED_TRACE(frame);
            auto picture = rendering.backend().capture(rendering.frame(), 1);
            ASSERT_TRUE(picture) << picture.error();
            keep(*picture, name + "-driver-" + std::to_string(frame) + ".png");
            EXPECT_LT(darkShare(*picture, 40), 0.1);
            // The bonnet at the bottom middle, the road beyond it in the middle of the picture.
            EXPECT_GT(redShare(*picture, W / 2 - 30, H - 14, 60, 10), 0.6);
            EXPECT_LT(redShare(*picture, 0, H / 2 - 10, W, 20), 0.05);
        }
        race.shutdown();
    }
}

class GlShowroom : public testing_support::GlTest {
  protected:
    void SetUp() override {
        open(W, H);
        if (IsSkipped() || HasFatalFailure()) return;
        content::createTemplates();
    }
    Image render(const content::visuals::ModelStage& stage) {
        auto img = renderer->renderImage(stage.frame(), W, H);
        EXPECT_TRUE(img) << img.error();
        return img ? std::move(img.value()) : Image();
    }
    engine::LogCapture log;
    engine::Runtime runtime;
};

int brightRed(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec4 c = img.at(x, y);
            n += c.r > 200 && c.g < 90 && c.b < 90;
        }
    return n;
}

TEST_F(GlShowroom, EveryCarShowsItsPaintAndItsStopLightsWhenBraking) {
    const engine::GameObject* wheels = content::findTemplate("Wheels_StockSteel");
    for (const content::TemplateInfo& info : content::templateTable()) {
        if (info.kind != content::TEMPLATE_KIND::GARAGE_CAR) continue;
        SCOPED_TRACE(info.name);
        const engine::GameObject* car = content::findTemplate(info.name);
        content::visuals::ModelStage stage;
        const float aspect = float(W) / float(H);
        stage.begin({4.6f, 1.9f, 5.4f}, {0, 0.55f, 0}, aspect);
        stage.addCar(*car, wheels);
        const Image front = render(stage);
        keep(front, std::string(info.name) + "-front.png");
        EXPECT_GT(colourCount(front), 40u);
        // The middle of the picture is the car's side, in its paint.
        const auto* body = car->transform()->find("Body/BodyMesh")->gameObject();
        const glm::vec4 paint =
            body->getComponent<engine::render::MeshRenderer>()->sharedMaterial->color() * 255.0f;
        int painted = 0;
        for (int y = H / 3; y < 2 * H / 3; ++y)
            for (int x = W / 4; x < 3 * W / 4; ++x) {
                const glm::vec3 c(front.at(x, y));
                const glm::vec3 p(paint);
                // Lit or shaded, a painted pixel keeps the paint's hue: its channels in proportion.
                const float scale = glm::dot(c, p) / std::max(glm::dot(p, p), 1.0f);
                painted += scale > 0.25f && glm::length(c - p * scale) < 30.0f;
            }
        EXPECT_GT(painted, W * H / 30);

        stage.begin({0.8f, 1.3f, -6.5f}, {0, 0.6f, 0}, aspect);
        stage.addCar(*car, wheels, false);
        const int cruising = brightRed(render(stage));
        stage.begin({0.8f, 1.3f, -6.5f}, {0, 0.6f, 0}, aspect);
        stage.addCar(*car, wheels, true);
        const Image braking = render(stage);
        keep(braking, std::string(info.name) + "-braking.png");
        EXPECT_GT(brightRed(braking), cruising + 60);
    }
}

} // namespace
} // namespace data_test
