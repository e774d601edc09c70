// The garage drawn through the offscreen GL backend at 1280 x 720 and 1024 x 768: the car on the
// turntable in the middle of the picture, apart from the panels; the green Drive, the yellow cash
// and prices, the red locks, the bars; and the cash pop-up dimming the garage. Set
// LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "MenuContent.h"
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"
#include "support/Picture.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using engine::render::Rect;
using testing_support::Picture;
using testing_support::PixelRect;

PixelRect box(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

class GlGarageScreen : public DataTest, public testing::WithParamInterface<glm::ivec2> {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        content_test::pastTheFirstStart();
        content::registerScenes();
        ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = GetParam().x;
        options.height = GetParam().y;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        auto& rendering = game.service<engine::render::Rendering>();
        rendering.setBackend(std::move(backend.value()));
        if (!rendering.fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
        game.service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                     "localization.json");
        game.service<engine::Input>().setDeviceInput(false);
        ASSERT_TRUE(content::ui::installPictures(engine::ui::Interface::current().sprites()).ok());
        ASSERT_TRUE(game.startScene("garage"));
        game.run(100); // past the veil that lifts as the garage opens
        const char* out = std::getenv("LANEWEAVER_RENDER_OUT");
        folder = out ? std::filesystem::path(out) : tempDir.path();
    }
    void TearDown() override {
        game.shutdown();
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }
    static Rect onScreen(const char* name) {
        const engine::GameObject* g = engine::findObject(name);
        engine::ui::Interface::current().refreshCanvases();
        return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
    }
    Picture shoot(const std::string& name) {
        const std::filesystem::path path = folder / (name + "-" + std::to_string(GetParam().x) + "x" +
                                                     std::to_string(GetParam().y) + ".png");
        game.service<engine::render::Rendering>().captureScreenshot(path);
        game.step();
        Picture p = Picture::load(path);
        EXPECT_EQ(p.width, GetParam().x) << path;
        return p;
    }

    engine::Runtime game{engine::Runtime::Options{1.0 / 60.0}};
    std::filesystem::path folder;
};

TEST_P(GlGarageScreen, TheCarInTheMiddleThePanelsAtTheEdgesAndThePopUp) {
    const Picture shot = shoot("garage");
    ASSERT_GT(shot.width, 0);
    const float w = float(shot.width), h = float(shot.height);
    // The car's light body in the middle of the picture, between the side panels.
    const Rect specs = onScreen("SpecsPanel"), items = onScreen("ItemsPanel");
    const PixelRect middle{specs.x + specs.width, h * 0.25f, items.x - (specs.x + specs.width), h * 0.5f};
    const int body = shot.count(middle, [](glm::vec3 c) { return c.r > 170 && c.g > 130 && c.b > 90; });
    EXPECT_GT(body, int(middle.width * middle.height * 0.08f)) << "the white car, lit by the dusk";
    // None of it under the panels' edges: the columns beside the middle are the panels' dark.
    const glm::vec3 panel = shot.at(specs.center() + glm::vec2(0, -specs.height * 0.42f), 3);
    EXPECT_LT(panel.r + panel.g + panel.b, 200);
    // Drive is green, the cash and the upgrade prices yellow, the locks red.
    const glm::vec3 drive = shot.at({onScreen("PlayButton").x + 14, onScreen("PlayButton").center().y});
    EXPECT_GT(drive.g, drive.r + 60);
    auto yellow = [](glm::vec3 c) { return c.r > 200 && c.g > 150 && c.b < 120; };
    EXPECT_GT(shot.count(box(onScreen("Cash")), yellow), 100);
    EXPECT_GT(shot.count(box(onScreen("UpgradesBox")), yellow), 200);
    EXPECT_GT(shot.count(box(items), [](glm::vec3 c) { return c.r > 180 && c.g < 110 && c.b < 110; }), 40);
    // The focus frame round Drive: light blue just outside its top edge.
    const Rect play = onScreen("PlayButton");
    EXPECT_GT(shot.count({play.x + 40, play.y - 6, play.width - 80, 10},
                         [](glm::vec3 c) { return c.b > 200 && c.g > 170 && c.r < 160; }),
              40);
    (void)w;

    // A refused purchase: the pop-up over a dimmed garage, its figure in red.
    containers().profile.userCash = 100;
    Assets::Source::GarageSystem::GarageMaster::instance->garageMerchant()->triggerAddCashPopUp(500);
    game.run(60);
    const Picture popUp = shoot("garage-popup");
    const glm::vec3 dimmed = popUp.at({w * 0.5f, h * 0.08f}, 3);
    const glm::vec3 sky = shot.at({w * 0.5f, h * 0.08f}, 3);
    EXPECT_LT(dimmed.r, sky.r * 0.6f);
    EXPECT_GT(popUp.count(box(onScreen("Message")), [](glm::vec3 c) { return c.r > 180 && c.g < 90; }), 30);
}

INSTANTIATE_TEST_SUITE_P(GlSizes, GlGarageScreen,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

} // namespace
} // namespace data_test
