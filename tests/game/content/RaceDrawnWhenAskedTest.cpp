// A headless screenshot run draws only the frame its picture shows. The race is run twice on the
// same road, through the offscreen GL backend: once drawing every frame, once drawing only when a
// picture is asked for; the two pictures of the same frame must be the same to the pixel, speed
// trails, skid marks, particles in flight and the interface's fades included.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"
#include "support/Picture.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using engine::render::Rendering;
using testing_support::Picture;

class GlRaceDrawnWhenAsked : public DataTest {
  protected:
    void TearDown() override {
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }

    // The picture of frame `frames` + 1 of a two-way race with the autopilot, drawn as `drawing`
    // says; empty when there is no GL here. `drawn` counts the frames the backend drew.
    std::optional<Picture> raceAt(int frames, Rendering::DRAWING drawing, const char* file, int& drawn) {
        engine::Random::setSeed(11);
        engine::Runtime race{engine::Runtime::Options{0.0133}};
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = 640;
        options.height = 360;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) return std::nullopt;
        auto& rendering = race.service<Rendering>();
        rendering.setBackend(std::move(backend.value()));
        if (!rendering.fonts()) return std::nullopt;
        rendering.setDrawing(drawing);
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
        EXPECT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        containers().gameData.GameType(GAME_TYPE::TWO_WAYS);
        EXPECT_TRUE(race.startScene("race"));
        int frame = 0;
        for (; frame < frames; ++frame) {
            race.step();
            drawn += rendering.framesSinceDrawn() == 0 ? 1 : 0;
        }
        rendering.captureScreenshot(tempDir / file);
        race.step();
        drawn += rendering.framesSinceDrawn() == 0 ? 1 : 0;
        race.shutdown();
        return Picture::load(tempDir / file);
    }
};

TEST_F(GlRaceDrawnWhenAsked, ThePictureIsTheOneEveryFrameDrawnGives) {
    constexpr int FRAMES = 400; // five seconds: top gears, traffic, trails behind the car
    int everyDrawn = 0, askedDrawn = 0;
    const std::optional<Picture> every =
        raceAt(FRAMES, Rendering::DRAWING::EVERY_FRAME, "every.png", everyDrawn);
    if (!every) GTEST_SKIP() << "No OpenGL context or no DejaVu Sans on this machine";
    const std::optional<Picture> asked =
        raceAt(FRAMES, Rendering::DRAWING::WHEN_ASKED, "asked.png", askedDrawn);
    ASSERT_TRUE(asked);
    EXPECT_EQ(everyDrawn, FRAMES + 1);
    EXPECT_EQ(askedDrawn, 1);
    ASSERT_EQ(every->width, 640);
    ASSERT_EQ(asked->width, every->width);
    ASSERT_EQ(asked->height, every->height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < every->pixels.size(); ++i)
        differing += every->pixels[i] != asked->pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "of " << every->pixels.size() << " channel values";
}

} // namespace
} // namespace data_test
