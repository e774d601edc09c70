// The axis convention as the picture shows it: a camera looking along +z sees +x on the right and
// +y at the top, and a mirrored projection swaps left and right.
#include "tests/engine/render/GlFixture.h"

#include "engine/render/FrameList.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace engine::render;

class GlAxes : public testing_support::GlTest {
  protected:
    // A red box at `where`, seen by a camera at the origin looking along +z.
    Image shot(glm::vec3 where, bool mirrored = false) {
        return shotOf(*MeshBuilder("Box").box(glm::vec3(1.0f)).build(), where, mirrored);
    }
    Image shotOf(const Mesh& mesh, glm::vec3 where, bool mirrored) {
        Material red("Red", {1, 0, 0, 1});
        red.setShader(ShaderKind::UNLIT);
        FrameList frame;
        frame.hasCamera = true;
        frame.camera =
            CameraView::perspective({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 320.0f / 180.0f, 0.3f, 100.0f);
        if (mirrored)
            frame.camera.projection = frame.camera.projection * glm::scale(glm::mat4(1.0f), {-1, 1, 1});
        frame.environment.skyHorizon = frame.environment.skyZenith = {0, 0, 1};
        frame.environment.fog = false;
        frame.items.push_back({&mesh, &red, glm::translate(glm::mat4(1.0f), where)});
        renderer->render(frame);
        auto img = renderer->readFrame();
        EXPECT_TRUE(img) << img.error();
        return img ? std::move(img.value()) : Image();
    }
    // Red pixels in a block of the picture.
    static int redIn(const Image& img, int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                glm::u8vec4 c = img.at(x, y);
                n += c.r > 200 && c.b < 50;
            }
        return n;
    }
    static int leftHalf(const Image& img) { return redIn(img, 0, 0, img.width / 2, img.height); }
    static int rightHalf(const Image& img) { return redIn(img, img.width / 2, 0, img.width / 2, img.height); }
};

TEST_F(GlAxes, PlusXInFrontOfTheCameraIsOnTheRight) {
    Image img = shot({2.0f, 0.0f, 6.0f});
    EXPECT_GT(rightHalf(img), 100);
    EXPECT_EQ(leftHalf(img), 0);
}

TEST_F(GlAxes, PlusYIsAtTheTop) {
    Image img = shot({0.0f, 1.5f, 6.0f});
    EXPECT_GT(redIn(img, 0, 0, img.width, img.height / 2), 100);
    EXPECT_EQ(redIn(img, 0, img.height / 2, img.width, img.height / 2), 0);
}

TEST_F(GlAxes, BehindTheCameraIsNotDrawn) {
    Image img = shot({0.0f, 0.0f, -6.0f});
    EXPECT_EQ(redIn(img, 0, 0, img.width, img.height), 0);
}

TEST_F(GlAxes, MirroredProjectionSwapsLeftAndRight) {
    Image img = shot({2.0f, 0.0f, 6.0f}, true);
    EXPECT_GT(leftHalf(img), 100);
    EXPECT_EQ(rightHalf(img), 0);
}

// A single-sided square shows only its front, with a plain and with a mirrored projection.
TEST_F(GlAxes, OnlyFrontFacesAreDrawnEvenWhenMirrored) {
    const glm::mat4 facingCamera = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0));
    const glm::mat4 facingAway = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto front = MeshBuilder("Front").plane(2, 2, glm::vec4(1), facingCamera).build();
    auto back = MeshBuilder("Back").plane(2, 2, glm::vec4(1), facingAway).build();
    ASSERT_NEAR(front->vertices()[0].normal.z, -1.0f, 1e-5f);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        EXPECT_GT(redIn(shotOf(*front, {0, 0, 6}, mirrored), 0, 0, 320, 180), 100);
        EXPECT_EQ(redIn(shotOf(*back, {0, 0, 6}, mirrored), 0, 0, 320, 180), 0);
    }
}

} // namespace
