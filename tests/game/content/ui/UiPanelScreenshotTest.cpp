// The interface test panel drawn through the offscreen GL backend and captured with the rendering
// service's screenshot, at 1280 x 720 and 1024 x 768: the panel is dark and translucent over the
// backdrop, the timer's ring is green where it is filled and not past 65 %, the pressed button is
// darker than the normal one, the coin is gold and the texts are drawn. Set LANEWEAVER_RENDER_OUT
// to a folder to keep the pictures.
#include "support/Picture.h"
#include "support/TestRuntime.h"

#include "content/ui/UiPictures.h"
#include "content/ui/UiShowcase.h"
#include "engine/input/Input.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

#include <cstdlib>
#include <filesystem>

namespace {

using engine::render::Rect;

using testing_support::Picture;

class UiPanelScreenshot : public testing_support::RuntimeTest,
                          public testing::WithParamInterface<glm::ivec2> {
  protected:
    bool open(int width, int height) {
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) {
            skipReason = backend.error();
            return false;
        }
        runtime.service<engine::render::Rendering>().setBackend(std::move(backend.value()));
        return true;
    }
    Rect onScreen(const engine::GameObject* g) {
        engine::ui::Interface::current().refreshCanvases();
        return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
    }
    Rect onScreen(const char* name) { return onScreen(engine::findObject(name)); }
    // Captures the next frame through the service and reads the file back.
    Picture shoot(const std::filesystem::path& path) {
        runtime.service<engine::render::Rendering>().captureScreenshot(path);
        step();
        Picture p = Picture::load(path);
        EXPECT_GT(p.width, 0) << path;
        return p;
    }
    std::string skipReason;
};

// Each window size in a runtime (and GL context) of its own. (The "Gl" prefix of the instances
// turns leak checking off for them, as for every test that opens GL.)
TEST_P(UiPanelScreenshot, TheTestPanel) {
    const glm::ivec2 size = GetParam();
    if (!open(size.x, size.y)) GTEST_SKIP() << "No OpenGL context on this machine: " << skipReason;
    if (!runtime.service<engine::render::Rendering>().fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
    engine::Status installed = content::ui::installPictures(engine::ui::Interface::current().sprites());
    ASSERT_TRUE(installed) << installed.error();
    content::ui::Showcase showcase = content::ui::buildShowcase();
    auto& input = runtime.service<engine::Input>();
    input.setDeviceInput(false);
    const char* out = std::getenv("LANEWEAVER_RENDER_OUT");
    const std::filesystem::path folder = out ? std::filesystem::path(out) : tempDir.path();

    {
        step(2);
        // Hold the pointer down on the race button.
        const glm::vec2 race = onScreen(showcase.race->gameObject()).center();
        input.state().movePointer({race.x, float(size.y) - race.y});
        input.state().pressMouse(engine::MouseButton::LEFT);
        step();
        ASSERT_TRUE(showcase.race->isPointerDown());
        const Picture shot =
            shoot(folder / ("ui-panel-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
        ASSERT_EQ(shot.width, size.x);
        ASSERT_EQ(shot.height, size.y);
        input.state().releaseMouse(engine::MouseButton::LEFT);
        step();

        // Backdrop above the panel: blue. The panel's inside: dark, the backdrop faintly through it.
        const Rect panel = onScreen("GaragePanel");
        const glm::vec3 backdrop = shot.at({float(size.x) / 2, panel.y / 2});
        EXPECT_GT(backdrop.b, backdrop.r + 40);
        const glm::vec3 inside = shot.at({panel.x + 20, panel.center().y}, 3);
        EXPECT_LT(inside.b, backdrop.b * 0.5f);
        EXPECT_GT(inside.b, inside.r);

        // The timer's ring: green at three o'clock (filled), not at nine o'clock (past 65 %).
        const Rect timer = onScreen("Timer");
        const float ringRadius = timer.width * 56.0f / 128.0f;
        const glm::vec3 filled = shot.at(timer.center() + glm::vec2(ringRadius, 0));
        const glm::vec3 empty = shot.at(timer.center() - glm::vec2(ringRadius, 0));
        EXPECT_GT(filled.g, 150);
        EXPECT_GT(filled.g, filled.r + 60);
        EXPECT_LT(empty.g, 90);

        // Normal and pressed: the same green, the pressed one darker.
        const Rect play = onScreen(showcase.play->gameObject());
        const Rect pressed = onScreen(showcase.race->gameObject());
        const glm::vec3 normalFace = shot.at({play.x + 16, play.center().y});
        const glm::vec3 pressedFace = shot.at({pressed.x + 16, pressed.center().y});
        EXPECT_GT(normalFace.g, 150);
        EXPECT_LT(pressedFace.g, normalFace.g * 0.9f);
        EXPECT_GT(pressedFace.g, normalFace.g * 0.6f);

        // The cash's coin is gold; the title's letters are light.
        const glm::vec3 coin =
            shot.at(onScreen(engine::findObject("Cash")->transform()->find("Coin")->gameObject()).center() +
                    glm::vec2(0, 6));
        EXPECT_GT(coin.r, 180);
        EXPECT_GT(coin.g, 120);
        EXPECT_LT(coin.b, 110);
        const Rect title = onScreen("Title");
        int light = 0;
        for (int y = int(title.y); y < int(title.bottom()); ++y)
            for (int x = int(title.x); x < int(title.x + title.width * 0.5f); ++x)
                light += shot.at({float(x), float(y)}, 0).r > 200;
        EXPECT_GT(light, 150);
    }
}

// The atlas keeps no pixels once GL has it. A second GL context (the window made again) has them
// painted again: the coin, the buttons and the timer's ring show as in the first.
class GlUiAtlasContexts : public UiPanelScreenshot {};

TEST_F(GlUiAtlasContexts, ASecondContextShowsThePicturesAgain) {
    if (!open(1280, 720)) GTEST_SKIP() << "No OpenGL context on this machine: " << skipReason;
    if (!runtime.service<engine::render::Rendering>().fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
    ASSERT_TRUE(content::ui::installPictures(engine::ui::Interface::current().sprites()).ok());
    content::ui::Showcase showcase = content::ui::buildShowcase();
    const engine::render::Texture& atlas = *engine::ui::Interface::current().sprites().atlas()->texture();
    ASSERT_TRUE(atlas.holdsPixels());
    step(2);
    EXPECT_FALSE(atlas.holdsPixels()) << "the atlas keeps its pixels after the upload";
    const Picture first = shoot(tempDir.path() / "first.png");

    ASSERT_TRUE(open(1280, 720));
    const Picture second = shoot(tempDir.path() / "second.png");
    EXPECT_FALSE(atlas.holdsPixels());
    ASSERT_EQ(second.width, 1280);

    const glm::vec2 coin =
        onScreen(engine::findObject("Cash")->transform()->find("Coin")->gameObject()).center() +
        glm::vec2(0, 6);
    const Rect play = onScreen(showcase.play->gameObject());
    const glm::vec2 face{play.x + 16, play.center().y};
    const Rect timer = onScreen("Timer");
    const glm::vec2 ring = timer.center() + glm::vec2(timer.width * 56.0f / 128.0f, 0);
    for (const Picture* shot : {&first, &second}) {
        SCOPED_TRACE(shot == &first ? "first context" : "second context");
        const glm::vec3 gold = shot->at(coin);
        EXPECT_GT(gold.r, 180);
        EXPECT_GT(gold.g, 120);
        EXPECT_LT(gold.b, 110);
        EXPECT_GT(shot->at(face).g, 150);
        EXPECT_GT(shot->at(ring).g, 150);
    }
    for (const glm::vec2 p : {coin, face})
        EXPECT_EQ(first.at(p), second.at(p)) << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(GlWindowSizes, UiPanelScreenshot,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
                         [](const testing::TestParamInfo<glm::ivec2>& i) {
                             return std::to_string(i.param.x) + "x" + std::to_string(i.param.y);
                         });

} // namespace
