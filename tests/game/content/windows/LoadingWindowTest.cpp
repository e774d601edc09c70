// The scene loader's loading screen: up over everything while the package loads, its bar showing
// the progress, no control selected, and gone in the new scene's first frame.
#include "tests/engine/ui/UiFixture.h"

#include "content/windows/LoadingWindow.h"
#include "content/windows/PackageWindows.h"

#include "engine/core/Scene.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/sceneloader/SceneLoader.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneManager;
using Laneweaver::LoadingWindow;

// Starts a load from a small start scene and follows the loading screen frame by frame until the
// target scene has replaced the old one. The constructor registers both scenes by name, starts the
// first and gives its button the focus, so there is something for the loading screen to cover and
// to take the focus from. The tests find the screen by the loader's own object name and read its
// components directly. The order of the steps matters, since the progress and the screen's
// lifetime are checked at particular frames.
class LoadingWindowTest : public testing_support::UiTest {
  protected:
    LoadingWindowTest() {
        content::windows::installWindows();
        runtime.service<engine::localization::Localization>().setSource(
            std::filesystem::path(__FILE__).parent_path() / "../../../../content/data/localization.json");
        // The lambda only builds the scene when startScene() runs it; startButton is null until
        // then, so the focus is set after that call.
        SceneManager::registerScene("loading-window-start", [this] {
            makeCanvas("GameCanvas");
            startButton = button(root(), "StartButton", {0, 0}, {200, 60});
            startButton->onClick.addListener([this] { ++clicks; });
        });
        SceneManager::registerScene("loading-window-target", [] { GameObject::create("target-object"); });
        runtime.startScene("loading-window-start");
        engine::ui::EventSystem::current().setSelectedGameObject(startButton->gameObject());
    }
    engine::ui::Button* startButton = nullptr;
    int clicks = 0;
};

TEST_F(LoadingWindowTest, CoversTheScreenShowsTheProgressAndGoesAway) {
    ASSERT_TRUE(engine::sceneloader::loadScene("loading-window-target"));
    GameObject* screen = engine::findObject(engine::sceneloader::SceneLoader::kScreenName);
    ASSERT_NE(screen, nullptr);
    auto* window = screen->getComponent<LoadingWindow>();
    ASSERT_NE(window, nullptr);
    // The handle turns false once the object is destroyed, so it can be tested after the raw
    // pointers screen and window have gone stale.
    engine::Handle<GameObject> kept(screen);
    auto* screenCanvas = screen->getComponent<engine::ui::Canvas>();
    ASSERT_NE(screenCanvas, nullptr);
    EXPECT_EQ(screenCanvas->sortingOrder, content::windows::LOADING_SORTING_ORDER);
    // No frame has run since loadScene(), so the bar is still empty; the first step takes it to
    // one half.
    EXPECT_EQ(window->bar->fillAmount(), 0.0f);
    EXPECT_EQ(screen->transform()->find("Loading")->gameObject()->getComponent<engine::ui::Text>()->text(),
              "Loading...");

    step();
    EXPECT_FLOAT_EQ(window->bar->fillAmount(), 0.5f);
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), nullptr)
        << "nothing of the scene being left keeps the focus";
    // Over the whole screen: a press anywhere lands on the loading screen, Enter presses nothing.
    const glm::vec2 button = onScreen(startButton->gameObject()).center();
    // Turns y over for the pointer, which counts from the bottom of the 720 pixel high screen.
    clickAt({button.x, 720.0f - button.y});
    tapKey(engine::Key::RETURN);
    EXPECT_EQ(clicks, 0);
    // (640, 360) is the middle of the 1280x720 screen; the backdrop must be what a press there
    // meets.
    EXPECT_EQ(engine::ui::EventSystem::current().raycast({640, 360})->name(), "Backdrop");

    // At most 60 frames, so a load that never finishes fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 60 && SceneManager::activeSceneName() != "loading-window-target"; ++i)
        step();
    ASSERT_EQ(SceneManager::activeSceneName(), "loading-window-target");
    EXPECT_TRUE(kept) << "up in the new scene's first frame";
    // window may be read here only because the screen still exists; after the next step it does
    // not.
    EXPECT_FLOAT_EQ(window->bar->fillAmount(), 1.0f);
    step();
    EXPECT_FALSE(kept);
}

// The screen covers the whole window and keeps its bar in the middle at 16:9, 4:3 and 21:9.
TEST_F(LoadingWindowTest, TheScreenIsLaidOutForEveryAspect) {
    ASSERT_TRUE(engine::sceneloader::loadScene("loading-window-target"));
    GameObject* screen = engine::findObject(engine::sceneloader::SceneLoader::kScreenName);
    ASSERT_NE(screen, nullptr);
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        setScreen(size.x, size.y);
        // The rectangles below are right only after the canvases have been laid out for the size
        // just set.
        engine::ui::Interface::current().refreshCanvases();
        const auto* screenCanvas = screen->getComponent<engine::ui::Canvas>();
        const auto backdrop =
            screenCanvas->screenRectOf(*screen->transform()->find("Backdrop")->gameObject()->rectTransform());
        const auto bar = screenCanvas->screenRectOf(
            *screen->transform()->find("ProgressBar")->gameObject()->rectTransform());
        // Half a pixel of tolerance allows for rounding in the canvas scale, yet still shows a
        // strip left uncovered at the side.
        EXPECT_NEAR(backdrop.width, float(size.x), 0.5f);
        EXPECT_NEAR(backdrop.height, float(size.y), 0.5f);
        EXPECT_NEAR(bar.center().x, size.x / 2.0f, 1.0f);
        // The bar must keep some room on both sides, not just touch the edges.
        EXPECT_GT(bar.x, 0.0f);
        EXPECT_LT(bar.x + bar.width, float(size.x));
    }
}

} // namespace
