// The race screen drawn through the offscreen GL backend in the middle of a two-way race and on the
// game-over panel, in each world, at 16:9 and 4:3: the panels are dark over the scene, the speed
// is drawn in light figures, the gas pedal is green, the game-over panel's primary action is green
// and its cash coin gold. Set LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"
#include "support/Picture.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/RectTransform.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::DataControl::GameData::WORLD_TYPE;
using engine::render::Rect;
using testing_support::Picture;

using Param = std::tuple<WORLD_TYPE, glm::ivec2>;

class GlRaceScreen : public DataTest, public testing::WithParamInterface<Param> {
  protected:
    void TearDown() override {
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }
    static Rect onScreen(const engine::GameObject* g) {
        if (!g) return {};
        engine::ui::Interface::current().refreshCanvases();
        return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
    }
    static Rect onScreen(const char* name) {
        engine::GameObject* g = engine::findObject(name);
        EXPECT_NE(g, nullptr) << name;
        return onScreen(g);
    }
    static Picture shoot(engine::Runtime& race, const std::filesystem::path& path) {
        race.service<engine::render::Rendering>().captureScreenshot(path);
        race.step();
        Picture p = Picture::load(path);
        EXPECT_GT(p.width, 0) << path;
        return p;
    }
};

testing_support::PixelRect area(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

bool light(glm::vec3 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool green(glm::vec3 c) {
    return c.g > 120 && c.g > c.r + 50 && c.g > c.b + 30;
}

TEST_P(GlRaceScreen, MidRaceAndGameOver) {
    const auto [world, size] = GetParam();
    const char worldName = char('a' + int(world));
    engine::Runtime race{engine::Runtime::Options{0.0133}};
    engine::render::RenderDevice::Options options;
    options.headless = true;
    options.width = size.x;
    options.height = size.y;
    auto backend = engine::render::GlBackend::create(options);
    if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
    race.service<engine::render::Rendering>().setBackend(std::move(backend.value()));
    if (!race.service<engine::render::Rendering>().fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
    content::registerScenes();
    content::raceSceneOptions().autopilot = true;
    ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
    containers().gameData.worldType = world;
    containers().gameData.GameType(GAME_TYPE::TWO_WAYS);
    ASSERT_TRUE(race.startScene("race"));
    const char* out = std::getenv("LANEWEAVER_RENDER_OUT");
    const std::filesystem::path folder = out ? std::filesystem::path(out) : tempDir.path();
    const std::string suffix =
        std::string(1, worldName) + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";

    race.run(450);
    const Picture hud = shoot(race, folder / ("race-hud-" + suffix));
    ASSERT_EQ(hud.width, size.x);
    const Rect score = onScreen("ScorePanel");
    EXPECT_LT(hud.at({score.x + 12, score.y + score.height * 0.5f}).b, 90);
    EXPECT_GT(hud.count(area(onScreen("SpeedText")), light), 200);
    EXPECT_GT(hud.count(area(onScreen("GasButton")), green), 100);
    EXPECT_NE(engine::findObject("OppositeLanePanel"), nullptr);

    Assets::Source::Game::Race::RaceMaster::instance->SetGameOver();
    race.run(3);
    // The panel comes with its interstitial; the player closes it.
    race.service<engine::ads::Advertising>().closeCard();
    race.step();
    const Picture over = shoot(race, folder / ("race-gameover-" + suffix));
    const Rect panel = onScreen("GameOverPanel");
    EXPECT_LT(over.at({panel.x + 24, panel.y + panel.height * 0.5f}).b, 80);
    EXPECT_GT(over.count(area(onScreen("GameOverRestartButton")), green), 2000);
    // The coin's gold, left of its star.
    const Rect coinRect = onScreen(engine::findObject("TotalCash")->transform()->find("Coin")->gameObject());
    const glm::vec3 coin = over.at({coinRect.x + coinRect.width * 0.25f, coinRect.center().y});
    EXPECT_GT(coin.r, 170);
    EXPECT_LT(coin.b, 120);
    EXPECT_GT(over.count(area(onScreen("EndLable")), light), 300);
    race.shutdown();
}

// Every world at 16:9, and the first one at 4:3 too (a software GL frame of the race is slow). The
// "Gl" prefix of the instances turns leak checking off for them, as for every test that opens GL.
INSTANTIATE_TEST_SUITE_P(GlWorlds, GlRaceScreen,
                         testing::Values(Param{WORLD_TYPE::WORLD_A, {1280, 720}},
                                         Param{WORLD_TYPE::WORLD_B, {1280, 720}},
                                         Param{WORLD_TYPE::WORLD_C, {1280, 720}},
                                         Param{WORLD_TYPE::WORLD_A, {1024, 768}}),
                         [](const testing::TestParamInfo<Param>& p) {
                             const glm::ivec2 s = std::get<1>(p.param);
                             return std::string(1, char('a' + int(std::get<0>(p.param)))) + "_" +
                                    std::to_string(s.x) + "x" + std::to_string(s.y);
                         });

} // namespace
} // namespace data_test
