/*
 * Drives the screenshot tool through the return key and by direct calls, and checks which file
 * each picture is meant for, inside a data folder of the test's own. Requests are recognised by
 * the line the tool logs, so no finished picture is needed. Numbers already taken on disk are
 * passed over, and a folder or name that leads outwards yields an empty path, an error line and no
 * capture. The last test turns to the component that mirrors a camera's projection.
 */
#include "support/TestRuntime.h"

#include "game/Assets/Source/Utilities/AssetRenderer.h"
#include "game/Assets/Source/Utilities/CameraProjection.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

#include <fstream>
#include <gmock/gmock.h>

using Assets::Source::Utilities::AssetRenderer;
using Assets::Source::Utilities::CameraProjection;
using engine::GameObject;
using engine::Key;
using engine::LogLevel;

namespace {

class AssetRendererTest : public testing_support::RuntimeTest {
  protected:
    // The member initialisers below run before this body, so the tool already exists when the data
    // folder is set; a path it had kept from its creation would be the wrong one.
    AssetRendererTest() { EXPECT_TRUE(engine::Application::setDataDir(tempDir / "data")); }

    engine::Input& input = runtime.service<engine::Input>();
    AssetRenderer* tool = GameObject::create("Tool")->addComponent<AssetRenderer>();

    // Repeats the tool's default folder and file name, so changing those defaults means changing
    // this too.
    std::filesystem::path shot(int n) const {
        return tempDir / "data" / "Resources" / "Screenshots" / ("WheelSprite" + std::to_string(n) + ".png");
    }
    std::size_t asked() const { return log.countContaining(LogLevel::INFO, "AssetRenderer: screenshot "); }
    bool askedFor(int n) const {
        return log.has(LogLevel::INFO, "AssetRenderer: screenshot " + shot(n).string());
    }
    // One frame down and one frame up, so the next call counts as a new press; each call moves the
    // clock on by two frames.
    void press() {
        input.state().pressKey(Key::RETURN);
        step();
        input.state().releaseKey(Key::RETURN);
        step();
    }
};

TEST_F(AssetRendererTest, OnePictureAPressThenFiveSecondsOfRest) {
    step();
    EXPECT_TRUE(tool->isAllowed);
    // Held for two seconds: one picture.
    input.state().pressKey(Key::RETURN);
    step(120);
    input.state().releaseKey(Key::RETURN);
    step();
    EXPECT_EQ(asked(), 1u);
    EXPECT_TRUE(askedFor(0));
    EXPECT_FALSE(tool->isAllowed);
    EXPECT_TRUE(std::filesystem::is_directory(shot(0).parent_path()));

    // Within the five seconds nothing; after them the next number.
    step(60);
    press();
    EXPECT_EQ(asked(), 1u);
    // Since the key went down 120 + 1 + 60 + 2 = 183 frames have passed; 300 - 180 = 120 more make
    // 303, just beyond the 300 frames of five seconds.
    step(int(5.0f * 60) - 180);
    EXPECT_TRUE(tool->isAllowed);
    press();
    EXPECT_EQ(asked(), 2u);
    EXPECT_TRUE(askedFor(1));
}

TEST_F(AssetRendererTest, PicturesOfAnEarlierRunAreKept) {
    std::filesystem::create_directories(shot(0).parent_path());
    for (int n : {0, 1})
        std::ofstream(shot(n)) << "an earlier picture";
    // Numbers 0 and 1 are on disk, so the picture becomes number 2 and the counter ends one past
    // it.
    EXPECT_EQ(tool->makeScreenshot(), shot(2));
    EXPECT_EQ(tool->i, 3);
    std::ifstream kept(shot(0));
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "an earlier picture");
}

TEST_F(AssetRendererTest, AFolderOutsideTheDataFolderIsRefused) {
    // A step upwards, an absolute path, a path that climbs out only after entering a folder, and
    // an empty one.
    for (const char* path : {"../elsewhere", "/tmp/elsewhere", "Resources/../../x", ""}) {
        tool->screenshotPath = path;
        EXPECT_EQ(tool->makeScreenshot(), std::filesystem::path()) << path;
    }
    tool->screenshotPath = "Resources";
    // Here the folder is a good one and the name alone holds the step upwards.
    tool->screenshotName = "../x";
    EXPECT_EQ(tool->makeScreenshot(), std::filesystem::path());
    // Four folders and one name: five refusals, each logged once.
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "does not stay inside the data folder"), 5u);
    EXPECT_FALSE(std::filesystem::exists(tempDir / "elsewhere"));
    EXPECT_EQ(runtime.service<engine::render::Rendering>().pendingCaptures(), 0u);
}

TEST_F(AssetRendererTest, TheMirrorScalesTheProjectionOnceAndNamesAMissingCamera) {
    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::render::Camera>();
    // Taken before the mirror is added, as the reference for every later comparison.
    const glm::mat4 plain = camera->projectionMatrix();
    eye->addComponent<CameraProjection>();
    step();
    EXPECT_EQ(camera->projectionMatrix(), plain * CameraProjection::mirror());
    // glm stores a matrix by columns, so [0] is the column that multiplies x: its sign flips,
    // which swaps left and right, while the y column stays as it was.
    EXPECT_EQ(camera->projectionMatrix()[0], -plain[0]);
    EXPECT_EQ(camera->projectionMatrix()[1], plain[1]);
    // The matrix set at the start remains in force, so even the new field of view leaves it
    // unchanged.
    camera->fieldOfView = 20.0f; // not mirrored again
    step();
    EXPECT_EQ(camera->projectionMatrix(), plain * CameraProjection::mirror());

    GameObject::create("NoCamera")->addComponent<CameraProjection>();
    step();
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Camera component is null"));
}

} // namespace
