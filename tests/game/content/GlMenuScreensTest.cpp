// The title menu and the package stand-ins' windows over it, drawn through the offscreen GL backend
// and captured with the rendering service's screenshot at 1280 x 720: the menu's sky, panel, green
// "Drive", yellow cash and its partly filled ring, title and turntable ring; the ad card dimming the
// menu with its house ad and the banner in the corner; the rating window's stars and green "Rate";
// and the loading screen's bar. Set LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "MenuContent.h"
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"
#include "content/windows/AdWindow.h"
#include "content/windows/PackageWindows.h"
#include "content/windows/RatingWindow.h"
#include "support/Picture.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/sceneloader/SceneLoader.h"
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

bool yellowish(glm::vec3 c) {
    return c.r > 200 && c.g > 150 && c.b < 120;
}

class GlMenuScreens : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        content_test::pastTheFirstStart();
        content::registerScenes();
        ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        engine::render::RenderDevice::Options options;
        options.headless = true;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        auto& rendering = menu.service<engine::render::Rendering>();
        rendering.setBackend(std::move(backend.value()));
        if (!rendering.fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
        menu.service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                     "localization.json");
        menu.service<engine::Input>().setDeviceInput(false);
        ASSERT_TRUE(content::ui::installPictures(engine::ui::Interface::current().sprites()).ok());
        content::windows::installWindows();
        ASSERT_TRUE(menu.startScene("menu"));
        menu.run(100); // past the veil that lifts as the menu opens
        const char* out = std::getenv("LANEWEAVER_RENDER_OUT");
        folder = out ? std::filesystem::path(out) : tempDir.path();
    }
    void TearDown() override {
        menu.shutdown();
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }
    static Rect onScreen(const engine::GameObject* g) {
        engine::ui::Interface::current().refreshCanvases();
        return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
    }
    static Rect onScreen(const char* name) { return onScreen(engine::findObject(name)); }
    Picture shoot(const char* name) {
        const std::filesystem::path path = folder / name;
        menu.service<engine::render::Rendering>().captureScreenshot(path);
        menu.step();
        Picture p = Picture::load(path);
        EXPECT_GT(p.width, 0) << path;
        return p;
    }

    engine::Runtime menu{engine::Runtime::Options{1.0 / 60.0}};
    std::filesystem::path folder;
};

TEST_F(GlMenuScreens, TheMenuAndTheWindowsOverIt) {
    // The menu opens with its interstitial: first the menu itself, as the player sees it once the
    // card is closed.
    menu.service<engine::ads::Advertising>().closeCard();
    menu.step();
    const Picture shot = shoot("menu.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // The dusk sky: orange at the horizon, darker and bluer toward the top.
    const glm::vec3 sky = shot.at({1200, 260}, 3);
    EXPECT_GT(sky.r, sky.b + 60) << "an orange horizon";
    // The panel is dark; "Drive" is green; the cash is yellow.
    const Rect panel = onScreen("MenuPanel");
    const glm::vec3 inside = shot.at({panel.x + 14, panel.center().y + 30}, 3);
    EXPECT_LT(inside.r + inside.g + inside.b, 200);
    const glm::vec3 drive = shot.at({onScreen("DriveButton").x + 12, onScreen("DriveButton").center().y});
    EXPECT_GT(drive.g, 150);
    EXPECT_GT(drive.g, drive.r + 60);
    EXPECT_GT(shot.count(box(onScreen("Cash")), yellowish), 150);
    // The ring round the coin is yellow a little past twelve o'clock (20 % of the way to the next
    // car) and only a faint track at nine.
    const Rect ring = onScreen("CashRing");
    const float radius = ring.width * 56.0f / 128.0f;
    EXPECT_TRUE(yellowish(shot.at(ring.center() + radius * glm::vec2(std::sin(0.6f), -std::cos(0.6f)))));
    EXPECT_FALSE(yellowish(shot.at(ring.center() - glm::vec2(radius, 0))));
    // The rich text of the best score: its figure is yellow.
    EXPECT_GT(shot.count(box(onScreen("Best")), yellowish), 20);
    // The 3D title's light letters over the sky, and the glowing ring round the turntable.
    EXPECT_GT(
        shot.count({500, 160, 560, 100}, [](glm::vec3 c) { return c.r > 235 && c.g > 220 && c.b > 180; }),
        2000);
    EXPECT_GT(shot.count({500, 440, 700, 220}, [](glm::vec3 c) { return c.b > c.r + 60 && c.g > 150; }), 300);

    // An interstitial and the banner: the menu dims behind the card.
    auto& ads = menu.service<engine::ads::Advertising>();
    auto window = [&ads] { return dynamic_cast<Laneweaver::AdWindow*>(ads.window()); };
    ads.initialize(true);
    ads.showBanner(0, engine::ads::BannerView::make());
    ads.showInterstitial(0);
    menu.step();
    const Picture ad = shoot("menu-interstitial.png");
    const glm::vec3 dimmed = ad.at({1200, 260}, 3);
    EXPECT_LT(dimmed.r, sky.r * 0.5f);
    const Rect card = onScreen(window()->card->transform()->find("Card")->gameObject());
    EXPECT_GT(ad.count(box(onScreen(window()->houseAd->transform()->find("Name")->gameObject())), yellowish),
              300);
    const glm::vec3 close = ad.at(onScreen(window()->closeButton->gameObject()).center() + glm::vec2(-80, 0));
    EXPECT_GT(close.b, close.r) << "a slate button";
    EXPECT_LT(card.x, 640.0f);
    ads.closeCard();

    // The rewarded video with its countdown.
    ads.loadRewardedVideo(0);
    menu.run(70);
    ads.showRewardedVideo(0);
    menu.run(60);
    const Picture video = shoot("menu-rewarded-video.png");
    const Rect countdown = onScreen(window()->countdown->gameObject());
    EXPECT_GT(video.count(box(countdown), [](glm::vec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
              100);
    const Rect bar = onScreen(window()->videoBar->gameObject());
    EXPECT_TRUE(yellowish(video.at({bar.x + 10, bar.center().y}, 1))) << "the video's progress";
    EXPECT_FALSE(yellowish(video.at({bar.x + bar.width - 10, bar.center().y}, 1)));
    ads.closeCard();

    // The rating window with three stars given.
    content::windows::RatingWindowParts rating = content::windows::createRatingWindow();
    rating.dialog->start(3);
    rating.dialog->setStars(3);
    menu.step();
    const Picture rate = shoot("menu-rating.png");
    EXPECT_TRUE(yellowish(rate.at(onScreen(rating.stars[1]->gameObject()).center(), 3)));
    EXPECT_FALSE(yellowish(rate.at(onScreen(rating.stars[4]->gameObject()).center(), 3)));
    const glm::vec3 rateFace =
        rate.at({onScreen(rating.rate->gameObject()).x + 12, onScreen(rating.rate->gameObject()).center().y});
    EXPECT_GT(rateFace.g, rateFace.r + 50);
    // The banner stays over the menu and its windows (cards and the loading screen cover it).
    EXPECT_GT(rate.count(box(onScreen(window()->banner->transform()->find("Name")->gameObject())), yellowish),
              100);
    rating.dialog->decline();

    // The scene loader's own loading screen covers everything, its bar half full after a frame.
    ASSERT_TRUE(engine::sceneloader::loadScene("race"));
    const Picture loading = shoot("menu-loading.png");
    const glm::vec3 screen = loading.at({100, 600}, 3);
    EXPECT_LT(screen.r + screen.g + screen.b, 120) << "the menu is hidden";
    const Rect progress = onScreen("ProgressBar");
    const glm::vec3 filled = loading.at({progress.x + 20, progress.center().y}, 1);
    EXPECT_GT(filled.g, filled.r + 60);
    EXPECT_GT(loading.count(box(onScreen("Title")), [](glm::vec3 c) { return c.r > 220 && c.g > 220; }),
              1500);
}

} // namespace
} // namespace data_test
