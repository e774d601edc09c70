// Surface features as the picture shows them: textures the right way round, emission, fog, and
// the draw path's culling, instancing and draw order.
#include "tests/engine/render/GlFixture.h"

#include "engine/render/FrameList.h"
#include "engine/render/MeshBuilder.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

namespace {

using namespace engine::render;
using testing_support::meanColor;

class GlFeatures : public testing_support::GlTest {
  protected:
    FrameList frameLookingForward() {
        FrameList f;
        f.hasCamera = true;
        f.camera =
            CameraView::perspective({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 320.0f / 180.0f, 0.3f, 500.0f);
        f.environment.fog = false;
        f.environment.skyHorizon = f.environment.skyZenith = {0, 0, 0};
        return f;
    }
    Image draw(const FrameList& f) {
        renderer->render(f);
        auto img = renderer->readFrame();
        EXPECT_TRUE(img);
        return img ? std::move(img.value()) : Image();
    }
    // A square facing the camera, 4 units across, at z = 4 (fills the middle of the picture).
    std::shared_ptr<Mesh> square =
        MeshBuilder("Square")
            .plane(4, 4, glm::vec4(1),
                   glm::translate(glm::mat4(1.0f), {0, 0, 4}) *
                       glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), {1, 0, 0}))
            .build();
};

TEST_F(GlFeatures, TexturesAreNeitherMirroredNorUpsideDown) {
    // Left half red, right half green, top row white: the picture must show it the same way.
    Image img(2, 2);
    img.set(0, 0, {255, 255, 255, 255});
    img.set(1, 0, {255, 255, 255, 255});
    img.set(0, 1, {255, 0, 0, 255});
    img.set(1, 1, {0, 255, 0, 255});
    auto texture = std::make_shared<Texture>("Test", img, TextureFilter::NEAREST, TextureWrap::CLAMP);
    texture->setMipmaps(false);
    Material m("Textured");
    m.setTexture(texture);
    m.setShader(ShaderKind::UNLIT);
    FrameList f = frameLookingForward();
    f.items.push_back({square.get(), &m, glm::mat4(1.0f)});
    Image shot = draw(f);
    glm::vec3 lowerLeft = meanColor(shot, 130, 110, 8, 8), lowerRight = meanColor(shot, 182, 110, 8, 8);
    glm::vec3 upper = meanColor(shot, 156, 60, 8, 8);
    EXPECT_GT(lowerLeft.r, 200);
    EXPECT_LT(lowerLeft.g, 50);
    EXPECT_GT(lowerRight.g, 200);
    EXPECT_LT(lowerRight.r, 50);
    EXPECT_GT(upper.b, 200);
}

TEST_F(GlFeatures, EmissionShinesWithoutLightAndFogSwallowsTheFar) {
    Material glow("Tail light", {0, 0, 0, 1});
    glow.setEmission({1, 0, 0});
    FrameList f = frameLookingForward();
    f.environment.sunColor = f.environment.ambient = glm::vec3(0);
    f.items.push_back({square.get(), &glow, glm::mat4(1.0f)});
    EXPECT_GT(meanColor(draw(f), 150, 80, 10, 10).r, 250);

    Material white("White");
    white.setShader(ShaderKind::UNLIT);
    f.items[0].material = &white;
    f.environment.fog = true;
    f.environment.fogStart = 10.0f;
    f.environment.fogEnd = 50.0f;
    f.environment.skyHorizon = {0, 0, 1};
    EXPECT_GT(meanColor(draw(f), 150, 80, 10, 10).r, 250); // nearer than the fog
    f.items[0].world =
        glm::translate(glm::mat4(1.0f), {0, 0, 100}) * glm::scale(glm::mat4(1.0f), glm::vec3(20));
    glm::vec3 far = meanColor(draw(f), 150, 80, 10, 10);
    EXPECT_LT(far.r, 5); // past the fog's end: the horizon colour
    EXPECT_GT(far.b, 250);
}

TEST_F(GlFeatures, RepeatsAreOneInstancedDrawAndUnseenItemsAreSkipped) {
    auto box = MeshBuilder("Box").box(glm::vec3(0.5f)).build();
    auto other = MeshBuilder("Other").wedge(glm::vec3(0.5f)).build();
    Material a("A"), b("B");
    FrameList f = frameLookingForward();
    for (int i = 0; i < 10; ++i)
        f.items.push_back(
            {box.get(), i % 2 ? &a : &b, glm::translate(glm::mat4(1.0f), {float(i) - 5, 0, 10})});
    f.items.push_back({other.get(), &a, glm::translate(glm::mat4(1.0f), {0, 2, 10})});
    f.items.push_back({box.get(), &a, glm::translate(glm::mat4(1.0f), {0, 0, -10})}); // behind
    f.items.push_back(
        {box.get(), &a, glm::translate(glm::mat4(1.0f), {0, 0, 2000})}); // past the draw distance
    draw(f);
    const RenderStats& s = renderer->stats();
    EXPECT_EQ(s.visibleItems, 11);
    EXPECT_EQ(s.culledItems, 2);
    EXPECT_EQ(s.instancedBatches, 2); // five boxes of A, five of B
    EXPECT_EQ(s.drawCalls, 1 + 3);    // the sky, then three mesh draws
    EXPECT_EQ(s.triangles, 10 * 12 + 8);
}

// Where two surfaces meet at equal depth the one drawn last shows. Materials and meshes are drawn in
// the order they were made, wherever the heap put them and in whichever order the frame lists them,
// so the same frame looks the same on every run.
TEST_F(GlFeatures, EqualDepthsShowWhatWasMadeLastWhateverTheAddresses) {
    struct Case {
        bool laterAtLowerAddress, laterListedFirst;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "made last at the " << (c.laterAtLowerAddress ? "lower" : "higher")
                                        << " address, listed " << (c.laterListedFirst ? "first" : "second"));
        {
            // Materials: the same square twice, red then green.
            std::array<std::optional<Material>, 2> slots;
            Material& red = slots[c.laterAtLowerAddress ? 1 : 0].emplace("Red", glm::vec4(1, 0, 0, 1));
            Material& green = slots[c.laterAtLowerAddress ? 0 : 1].emplace("Green", glm::vec4(0, 1, 0, 1));
            ASSERT_EQ(&green < &red, c.laterAtLowerAddress);
            red.setShader(ShaderKind::UNLIT);
            green.setShader(ShaderKind::UNLIT);
            FrameList f = frameLookingForward();
            f.items.push_back({square.get(), c.laterListedFirst ? &green : &red, glm::mat4(1.0f)});
            f.items.push_back({square.get(), c.laterListedFirst ? &red : &green, glm::mat4(1.0f)});
            const glm::vec3 shown = meanColor(draw(f), 150, 80, 20, 20);
            EXPECT_GT(shown.g, 250);
            EXPECT_LT(shown.r, 5);
        }
        {
            // Meshes: one white material on two squares in the same place, blue then yellow.
            const auto squareOf = [](glm::vec4 color) {
                auto built = MeshBuilder("Square")
                                 .plane(4, 4, color,
                                        glm::translate(glm::mat4(1.0f), {0, 0, 4}) *
                                            glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), {1, 0, 0}))
                                 .build();
                return std::pair{built->vertices(), built->indices()};
            };
            const auto [blueVertices, blueIndices] = squareOf({0, 0, 1, 1});
            const auto [yellowVertices, yellowIndices] = squareOf({1, 1, 0, 1});
            std::array<std::optional<Mesh>, 2> slots;
            Mesh& blue = slots[c.laterAtLowerAddress ? 1 : 0].emplace("Blue", blueVertices, blueIndices);
            Mesh& yellow =
                slots[c.laterAtLowerAddress ? 0 : 1].emplace("Yellow", yellowVertices, yellowIndices);
            ASSERT_EQ(&yellow < &blue, c.laterAtLowerAddress);
            Material white("White");
            white.setShader(ShaderKind::UNLIT);
            FrameList f = frameLookingForward();
            f.items.push_back({c.laterListedFirst ? &yellow : &blue, &white, glm::mat4(1.0f)});
            f.items.push_back({c.laterListedFirst ? &blue : &yellow, &white, glm::mat4(1.0f)});
            const glm::vec3 shown = meanColor(draw(f), 150, 80, 20, 20);
            EXPECT_GT(shown.r, 250);
            EXPECT_LT(shown.b, 5);
        }
    }
}

} // namespace
