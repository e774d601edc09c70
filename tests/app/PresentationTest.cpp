// What the executable shows: the title menu in a headless screenshot (through an offscreen GL
// context) and in a real window with a frame count, sampled pixel by pixel; and the clear, single
// error of a run that cannot show anything (no font, no window).
#include "GameProcess.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Prefs.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using app_test::Outcome;

// Sets an environment variable (or unsets it, for nullptr) for the scope, for the game started in it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* _name;
    std::optional<std::string> _old;
};

using testing_support::Picture;

bool yellowish(glm::vec3 c) {
    return c.r > 200 && c.g > 150 && c.b < 120;
}

// The title menu at 1280 x 720, where its layout puts things: the dusk sky, the dark panel with the
// green "Drive" (a button) and the best score's yellow figure (rich text), the yellow cash with its
// ring filled a fifth of the way round (a radial fill), the 3D title's light letters, the turntable's
// glowing ring (a line) and the warm motes over the floor (particles), and the turntable's soft
// shadow on the floor (the lit model on its plane).
void expectTheMenu(const Picture& shot) {
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    const glm::vec3 sky = shot.at({1200, 260}, 3);
    EXPECT_GT(sky.r, sky.b + 60) << "an orange dusk horizon";
    const glm::vec3 panel = shot.at({48, 400});
    EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the dark panel";
    const glm::vec3 drive = shot.at({70, 280});
    EXPECT_GT(drive.g, 150);
    EXPECT_GT(drive.g, drive.r + 60) << "the green primary button";
    EXPECT_GT(shot.count({56, 187, 352, 28}, yellowish), 20) << "the best score's figure";
    EXPECT_GT(shot.count({1036, 30, 200, 50}, yellowish), 150) << "the cash";
    // The ring round the coin: centre (981, 72), radius about 36.
    EXPECT_TRUE(yellowish(shot.at({981 + 36 * std::sin(0.6f), 72 - 36 * std::cos(0.6f)})));
    EXPECT_FALSE(yellowish(shot.at({945, 72})));
    EXPECT_GT(
        shot.count({500, 160, 560, 100}, [](glm::vec3 c) { return c.r > 235 && c.g > 220 && c.b > 180; }),
        2000)
        << "the 3D title";
    EXPECT_GT(shot.count({500, 440, 700, 220}, [](glm::vec3 c) { return c.b > c.r + 60 && c.g > 150; }), 300)
        << "the turntable's glowing ring";
    const int motes =
        shot.count({440, 345, 250, 100}, [](glm::vec3 c) { return c.r > 130 && c.r > c.b + 40; });
    EXPECT_GT(motes, 3) << "the motes over the floor";
    // Just in front of the turntable the floor is darker than the floor beyond its shadow.
    const glm::vec3 shadow = shot.at({840, 622}), floor = shot.at({840, 705});
    EXPECT_LT(shadow.r + shadow.g + shadow.b, floor.r + floor.g + floor.b) << "the soft shadow";
}

// "Gl": the game opens GL, whose drivers keep a few allocations (leak checking is off for these).
class GlPresentation : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    std::string data() const { return (dir.path() / "data").string(); }
    // A data folder whose player is past the first start's questions and has switched the ads off
    // in the settings, so the menu shows bare.
    std::string returningPlayer() const {
        engine::Runtime store; // the preference store is a service of a run
        EXPECT_TRUE(engine::Prefs::open(data()).ok());
        engine::Prefs::setInt("privacy", 6676);
        engine::Prefs::setInt("IsRunningFirstTime", 6676);
        engine::Prefs::setInt("AdsOff", 6676);
        engine::Prefs::close();
        return data();
    }
};

TEST_F(GlPresentation, AHeadlessScreenshotShowsTheMenu) {
    const std::filesystem::path shot = dir.path() / "shot.png";
    // The menu itself, once the veil over its first moment has lifted.
    Outcome r = app_test::runGame({"--headless", "--scene", "menu", "--frames", "100", "--fixed-dt", "0.02",
                                   "--screenshot", shot.string(), "--data-dir", returningPlayer()},
                                  dir.path());
    if (r.exitCode != 0 && r.err.find("No OpenGL 3.3 context could be made") != std::string::npos)
        GTEST_SKIP() << "No OpenGL context can be made on this machine: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectTheMenu(Picture::load(shot));
    // Said once, naming the file.
    const std::string written = "Screenshot written to '" + shot.string() + "'";
    const std::size_t at = r.out.find(written);
    EXPECT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Screenshot written", at + 1), std::string::npos) << r.out;
}

// Not "Gl": this one keeps the leak checker of a sanitizer build on, for a run that draws. GL's
// driver must stay loaded to the end (see RenderDevice.cpp), or its allocations turn up as leaks.
TEST(DrawingRun, AScreenshotRunEndsWithoutALeakReport) {
    testing_support::TempDir dir;
    const std::filesystem::path shot = dir.path() / "shot.png";
    Outcome r = app_test::runGame({"--headless", "--frames", "5", "--screenshot", shot.string(), "--data-dir",
                                   (dir.path() / "data").string()},
                                  dir.path(), std::chrono::seconds(120));
    if (r.exitCode != 0 && r.err.find("No OpenGL 3.3 context could be made") != std::string::npos)
        GTEST_SKIP() << "No OpenGL context can be made on this machine: " << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.err, testing::Not(testing::HasSubstr("LeakSanitizer")));
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(GlPresentation, AWindowRunWithAFrameCountEndsAndWritesItsScreenshot) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "No display: run the tests under xvfb-run -a (scripts/test does)";
    const std::filesystem::path shot = dir.path() / "win.png";
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    Outcome r = app_test::runGame({"--scene", "menu", "--frames", "100", "--screenshot", shot.string(),
                                   "--summary-json", "--data-dir", returningPlayer()},
                                  dir.path(), std::chrono::seconds(60));
    if (r.exitCode != 0 && r.err.find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "The display " << display << " takes no OpenGL window: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << "the run ends by itself after its frames\n" << r.err;
    const std::size_t last = r.out.find_last_of('\n', r.out.size() - 2);
    const auto summary = nlohmann::json::parse(r.out.substr(last == std::string::npos ? 0 : last + 1));
    EXPECT_EQ(summary["frames"], 100);
    EXPECT_EQ(summary["scene"], "menu");
    expectTheMenu(Picture::load(shot));
}

TEST_F(GlPresentation, ARunThatCannotShowAnythingSaysWhyInOneLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> env;
        std::vector<std::string> args;
        std::vector<std::string> message; // parts of the one line
    };
    const Case cases[] = {
        {"no font",
         {{"LANEWEAVER_FONT_DIR", "/no/such/fonts"}},
         {"--headless", "--frames", "3", "--screenshot", (dir.path() / "x.png").string()},
         {"/no/such/fonts/DejaVuSans.ttf", "fonts-dejavu-core"}},
        {"no window",
         {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":9871"}, {"WAYLAND_DISPLAY", nullptr}},
         {"--frames", "3"},
         {"cannot open the game window", "x11"}},
        {"a bad window size",
         {},
         {"--headless", "--frames", "3", "--window-size", "1280by720"},
         {"--window-size needs WIDTHxHEIGHT from 320x240 to 7680x4320 (got '1280by720')"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<ScopedEnv>> env;
        for (const auto& [name, value] : c.env)
            env.push_back(std::make_unique<ScopedEnv>(name, value));
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", data()});
        Outcome r = app_test::runGame(args, dir.path());
        if (r.err.find("No OpenGL 3.3 context could be made") != std::string::npos) {
            std::cout << "[  SKIPPED ] " << c.what << ": no OpenGL context on this machine\n";
            continue;
        }
        EXPECT_NE(r.exitCode, 0);
        EXPECT_GT(r.exitCode, 0) << "an exit, not a crash";
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        for (const std::string& part : c.message)
            EXPECT_THAT(r.err, testing::HasSubstr(part));
    }
}

} // namespace
