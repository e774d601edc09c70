// The developer scenes drawn through the offscreen GL backend: the screenshot tool writes its
// numbered pictures into the data folder, and the mirrored studio's picture is the plain one's
// mirror image, compared pixel by pixel (but for the odd pixel whose centre lies exactly on an edge). Set
// LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "support/Picture.h"
#include "support/TestRuntime.h"

#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/devtools/IconStudio.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Quality.h"
#include "engine/render/Rendering.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::Picture;

class GlIconStudio : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Application::setDataDir(tempDir / "data"));
        content::registerScenes();
        content::createTemplates();
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = 640;
        options.height = 360;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        runtime.service<engine::render::Rendering>().setBackend(std::move(backend.value()));
        runtime.service<engine::Input>().setDeviceInput(false);
        const char* out = std::getenv("LANEWEAVER_RENDER_OUT");
        folder = out ? std::filesystem::path(out) : tempDir.path();
    }
    // The picture of `scene` after a few frames.
    Picture draw(const char* scene, const std::string& file) {
        EXPECT_TRUE(runtime.startScene(scene));
        step(3);
        runtime.service<engine::render::Rendering>().captureScreenshot(folder / file);
        step();
        return Picture::load(folder / file);
    }

    std::filesystem::path folder;
};

TEST_F(GlIconStudio, EnterWritesNumberedPicturesIntoTheDataFolder) {
    ASSERT_TRUE(runtime.startScene(content::devtools::ICON_STUDIO));
    auto& keys = runtime.service<engine::Input>().state();
    const auto shots = tempDir / "data" / "Resources" / "Screenshots";
    for (int press = 0; press < 3; ++press) {
        keys.pressKey(engine::Key::RETURN);
        step();
        keys.releaseKey(engine::Key::RETURN);
        step(press == 0 ? 60 : 5 * 60); // the second press comes within the pause, the third after it
    }
    const Picture first = Picture::load(shots / "WheelSprite0.png");
    const Picture second = Picture::load(shots / "WheelSprite1.png");
    EXPECT_EQ(first.width, 640);
    EXPECT_EQ(first.height, 360);
    EXPECT_EQ(second.width, 640);
    EXPECT_FALSE(std::filesystem::exists(shots / "WheelSprite2.png"));
    // The wheel is in the middle of the sky.
    const glm::vec3 middle = first.at({320, 180}, 3);
    EXPECT_LT(middle.r + middle.g + middle.b, 3 * 140.0f);
    const glm::vec3 corner = first.at({20, 20}, 3);
    EXPECT_GT(corner.b, 180.0f);
}

TEST_F(GlIconStudio, TheMirroredPictureIsThePlainOneLeftForRight) {
    // Full size without multisampling: the samples of a multisampled pixel do not lie mirrored
    // about its centre, so there the edges' blend would differ by a shade.
    engine::Application::setQualityLevel(engine::render::SOFTWARE_RENDERER_QUALITY);
    ASSERT_EQ(engine::render::qualitySettings(engine::Application::qualityLevel()).msaaSamples, 0);
    ASSERT_EQ(engine::render::qualitySettings(engine::Application::qualityLevel()).renderScale, 1.0f);
    const Picture plain = draw(content::devtools::ICON_STUDIO, "studio-plain.png");
    const Picture mirrored = draw(content::devtools::ICON_STUDIO_MIRRORED, "studio-mirrored.png");
    ASSERT_EQ(plain.width, 640);
    ASSERT_EQ(mirrored.width, plain.width);
    ASSERT_EQ(mirrored.height, plain.height);
    int differing = 0, unexplained = 0, wheel = 0, asymmetric = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x) {
            const glm::vec3 p = plain.at({float(x), float(y)}, 0);
            const glm::vec3 m = mirrored.at({float(plain.width - 1 - x), float(y)}, 0);
            const glm::vec3 same = plain.at({float(plain.width - 1 - x), float(y)}, 0);
            if (p != m) {
                ++differing;
                // A pixel whose centre lies exactly on an edge goes to the surface on the edge's
                // left or top; mirrored, that is the other surface. Such a pixel shows the colour
                // of a neighbour.
                bool neighbour = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        neighbour = neighbour || plain.at({float(x + dx), float(y + dy)}, 0) == m;
                if (!neighbour) ++unexplained;
            }
            if (p.b < 150.0f) ++wheel;                       // not the sky
            if (glm::length(p - same) > 30.0f) ++asymmetric; // the plain picture is not its own mirror
        }
    EXPECT_LE(differing, plain.width * plain.height / 10000) << "pixels differ";
    EXPECT_EQ(unexplained, 0) << "of " << differing << " differing pixels";
    EXPECT_GT(wheel, 5000);
    EXPECT_GT(asymmetric, 2000);
}

} // namespace
