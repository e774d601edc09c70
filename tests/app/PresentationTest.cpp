// What the executable shows: the title menu in a headless screenshot (through an offscreen GL
// context) and in a real window with a frame count, sampled pixel by pixel; and the clear, single
// error of a run that cannot show anything (no font, no window).
#include "GameProcess.h"
#include "support/TempDir.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <iostream>
#include <memory>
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

struct Rect {
    int x, y, width, height;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;

    static Picture load(const std::filesystem::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
        if (data) {
            p.pixels.assign(data, data + std::size_t(p.width) * std::size_t(p.height) * 4);
            stbi_image_free(data);
        }
        return p;
    }
    // Mean colour (0..255) of the block of `radius` around a point (top-left origin).
    glm::vec3 at(int x, int y, int radius = 2) const {
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int j = y - radius; j <= y + radius; ++j)
            for (int i = x - radius; i <= x + radius; ++i) {
                if (i < 0 || j < 0 || i >= width || j >= height) continue;
                const unsigned char* c = &pixels[(std::size_t(j) * std::size_t(width) + std::size_t(i)) * 4];
                sum += glm::vec3(c[0], c[1], c[2]);
                ++n;
            }
        return n ? sum / float(n) : sum;
    }
    template <class F> int count(Rect r, F&& test) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                n += test(at(x, y, 0)) ? 1 : 0;
        return n;
    }
};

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
    const glm::vec3 sky = shot.at(1200, 260, 3);
    EXPECT_GT(sky.r, sky.b + 60) << "an orange dusk horizon";
    const glm::vec3 panel = shot.at(48, 400, 2);
    EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the dark panel";
    const glm::vec3 drive = shot.at(70, 228);
    EXPECT_GT(drive.g, 150);
    EXPECT_GT(drive.g, drive.r + 60) << "the green primary button";
    EXPECT_GT(shot.count({56, 150, 352, 28}, yellowish), 20) << "the best score's figure";
    EXPECT_GT(shot.count({1036, 30, 200, 50}, yellowish), 150) << "the cash";
    // The ring round the coin: centre (981, 72), radius about 36.
    EXPECT_TRUE(yellowish(shot.at(981 + int(36 * std::sin(0.6f)), 72 - int(36 * std::cos(0.6f)))));
    EXPECT_FALSE(yellowish(shot.at(945, 72)));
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
    const glm::vec3 shadow = shot.at(840, 622, 2), floor = shot.at(840, 705, 2);
    EXPECT_LT(shadow.r + shadow.g + shadow.b, floor.r + floor.g + floor.b) << "the soft shadow";
}

class Presentation : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    std::string data() const { return (dir.path() / "data").string(); }
};

TEST_F(Presentation, AHeadlessScreenshotShowsTheMenu) {
    const std::filesystem::path shot = dir.path() / "shot.png";
    Outcome r = app_test::runGame(
        {"--headless", "--frames", "30", "--screenshot", shot.string(), "--data-dir", data()}, dir.path());
    if (r.exitCode != 0 && r.err.find("No OpenGL 3.3 context could be made") != std::string::npos)
        GTEST_SKIP() << "No OpenGL context can be made on this machine: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectTheMenu(Picture::load(shot));
}

TEST_F(Presentation, AWindowRunWithAFrameCountEndsAndWritesItsScreenshot) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "No display: run the tests under xvfb-run -a (scripts/test does)";
    const std::filesystem::path shot = dir.path() / "win.png";
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    Outcome r = app_test::runGame({"--frames", "60", "--screenshot", shot.string(), "--data-dir", data()},
                                  dir.path(), std::chrono::seconds(60));
    if (r.exitCode != 0 && r.err.find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "The display " << display << " takes no OpenGL window: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << "the run ends by itself after its frames\n" << r.err;
    expectTheMenu(Picture::load(shot));
}

TEST_F(Presentation, ARunThatCannotShowAnythingSaysWhyInOneLine) {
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
