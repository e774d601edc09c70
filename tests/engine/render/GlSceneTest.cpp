// The demo scene rendered offscreen: the picture is not blank and each thing is where it should
// be, in its colour. Set LANEWEAVER_RENDER_OUT to a folder to keep the pictures.
#include "tests/engine/render/DemoScene.h"
#include "tests/engine/render/GlFixture.h"

#include "engine/render/Png.h"
#include "support/TempDir.h"

#include <cstdlib>

namespace {

using namespace engine::render;
using testing_support::meanColor;

class GlScene : public testing_support::GlTest {
  protected:
    void SetUp() override {
        open(testing_support::DemoScene::kWidth, testing_support::DemoScene::kHeight);
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Status built = scene.build();
        ASSERT_TRUE(built) << built.message();
    }
    Image render() {
        scene.fill(float(device->width()) / float(device->height()));
        renderer->render(scene.frame);
        auto img = renderer->readFrame();
        EXPECT_TRUE(img) << img.error();
        return img ? std::move(img.value()) : Image();
    }
    void keep(const Image& img, const char* name) {
        if (const char* out = std::getenv("LANEWEAVER_RENDER_OUT")) {
            ASSERT_TRUE(writePng(std::filesystem::path(out) / name, img));
        }
    }
    testing_support::DemoScene scene;
};

bool near(glm::vec3 c, glm::vec3 expected, float tolerance) {
    return glm::all(glm::lessThanEqual(glm::abs(c - expected), glm::vec3(tolerance)));
}

TEST_F(GlScene, EverythingLandsWhereItShould) {
    Image img = render();
    keep(img, "demo-scene.png");
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 360);

    // Sky at the top right: between the horizon and zenith colours, blue dominant.
    glm::vec3 sky = meanColor(img, 560, 4, 60, 20);
    EXPECT_GT(sky.b, sky.r + 30) << sky.r << "," << sky.g << "," << sky.b;
    // The box in the middle: orange, lit.
    glm::vec3 box = meanColor(img, 326, 206, 12, 12);
    EXPECT_GT(box.r, 150);
    EXPECT_LT(box.b, 80);
    EXPECT_GT(box.r, box.g + 40);
    // Ground near the bottom edge: green-grey, and darker in the shadow beside the box's foot.
    glm::vec3 ground = meanColor(img, 480, 300, 40, 20);
    EXPECT_GT(ground.g, ground.b);
    glm::vec3 shadow = meanColor(img, 288, 217, 24, 4); // just in front of the box's foot
    EXPECT_LT(shadow.g, ground.g * 0.8f) << "shadow " << shadow.g << " ground " << ground.g;

    // The panel darkens what is behind it; the radial fill is green where filled and not elsewhere.
    glm::vec3 panel = meanColor(img, 30, 160, 20, 6);
    EXPECT_LT(panel.b, sky.b * 0.6f);
    glm::vec3 filled = meanColor(img, 84, 60, 6, 6); // right of the centre: inside 65 %
    EXPECT_GT(filled.g, 150);
    EXPECT_LT(filled.r, 100);
    glm::vec3 empty = meanColor(img, 52, 52, 6, 6); // upper left: past 65 %
    EXPECT_LT(empty.g, 120);
    // The button is green; its label adds light pixels.
    glm::vec3 button = meanColor(img, 50, 124, 30, 8);
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.r, 80);

    auto countPixels = [&](const Rect& r, auto&& test) {
        int n = 0;
        for (int y = int(r.y); y < int(r.bottom()); ++y)
            for (int x = int(r.x); x < int(r.right()); ++x)
                n += test(glm::vec3(img.at(x, y)));
        return n;
    };
    auto white = [](glm::vec3 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    auto yellow = [](glm::vec3 c) { return c.r > 220 && c.g > 170 && c.b < 80; };
    EXPECT_GT(countPixels(scene.label, white), 40);  // "Score"
    EXPECT_GT(countPixels(scene.label, yellow), 40); // "1200" in its colour tag
    EXPECT_GT(countPixels(scene.button, white), 30); // "GO"
    // The line on the left, the 3D text up right, the sparks above the box.
    EXPECT_GT(countPixels(Rect{100, 150, 140, 160}, yellow), 50);
    EXPECT_GT(countPixels(Rect{380, 60, 200, 100}, white), 80);
    glm::vec3 sparks = meanColor(img, 300, 100, 60, 40);
    EXPECT_GT(sparks.r, sky.r);
}

// A capture at twice the size is the same picture, twice as large.
TEST_F(GlScene, RenderImageAtTwiceTheSizeMatchesTheFrame) {
    Image frame = render();
    auto big = renderer->renderImage(scene.frame, 1280, 720);
    ASSERT_TRUE(big) << big.error();
    keep(*big, "demo-scene-2x.png");
    ASSERT_EQ(big->width, 1280);
    for (glm::ivec2 p :
         {glm::ivec2{332, 212}, glm::ivec2{87, 63}, glm::ivec2{60, 128}, glm::ivec2{590, 14}}) {
        glm::vec3 a = meanColor(frame, p.x - 2, p.y - 2, 4, 4);
        glm::vec3 b = meanColor(*big, 2 * p.x - 4, 2 * p.y - 4, 8, 8);
        EXPECT_TRUE(near(a, b, 30.0f)) << p.x << "," << p.y;
    }
}

} // namespace

namespace {

// The same spot without the ground shadow is lighter: the darkening is the shadow's.
TEST_F(GlScene, TheShadowDarkensTheGroundAtTheBoxFoot) {
    Image with = render();
    scene.frame.shadows.clear();
    renderer->render(scene.frame);
    auto without = renderer->readFrame();
    ASSERT_TRUE(without);
    EXPECT_LT(meanColor(with, 288, 217, 24, 4).g + 15.0f, meanColor(*without, 288, 217, 24, 4).g);
}

} // namespace
