/*
 * Records a played session to a script file, plays that file in a second runtime and requires each
 * frame to look the same to the game. Small builders make the SDL events, a map sets the frame
 * each one comes before, and snapshot() turns the visible input into text that can be compared.
 * Recording has to start before the first step and be finished before the file is read, because
 * the closing quit ends the replay. A second test checks that clicks and screenshots from a script
 * are recorded too.
 */
#include "SdlSession.h"
#include "support/TestRuntime.h"

#include "engine/input/Input.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <sstream>

using engine::Input;
using engine::Key;

namespace {

// What the game can see of the input in one frame.
std::string snapshot(const Input& input) {
    const auto& s = input.state();
    // fmt prints a float with enough digits to read back the same value, so equal text means equal
    // numbers and the comparison has no tolerance.
    std::string out;
    for (Key k : {Key::UP, Key::LEFT, Key::RETURN, Key::ESCAPE})
        out += fmt::format("{}{}{}{} ", engine::keyName(k), s.keyHeld(k) ? "H" : "",
                           s.keyPressed(k) ? "P" : "", s.keyReleased(k) ? "R" : "");
    out += fmt::format("ptr {} {} {}{}{} ", s.pointerPosition().x, s.pointerPosition().y,
                       s.pointerHeld() ? "H" : "", s.pointerPressed() ? "P" : "",
                       s.pointerReleased() ? "R" : "");
    out += fmt::format("gas {} steer {} ", input.actionAxis(engine::Action::GAS),
                       input.actionAxis(engine::Action::STEER_LEFT, engine::Action::STEER_RIGHT));
    auto a = s.acceleration();
    out += fmt::format("acc {} {} {}", a.x, a.y, a.z);
    return out;
}

SDL_Event key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events keep their position in different members of the SDL_Event union, so
    // the type decides which one is filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event axis(SDL_GameControllerAxis which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    // The same id as in tiltedPad, so stick, trigger and tilt appear to come from one pad.
    e.caxis.which = 42;
    e.caxis.axis = static_cast<Uint8>(which);
    e.caxis.value = value;
    return e;
}

SDL_Event tiltedPad(float x) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = 42;
    e.csensor.sensor = SDL_SENSOR_ACCEL;
    // SDL reports the push against gravity, so x is negated here for the game to read it with its
    // own sign: 0.25 is sent as -0.25 g.
    e.csensor.data[0] = -x * SDL_STANDARD_GRAVITY;
    e.csensor.data[1] = SDL_STANDARD_GRAVITY;
    return e;
}

class RecordReplay : public testing_support::RuntimeTest {
  protected:
    // The sdl member is built with the fixture, so it can be checked here, and a skip in SetUp
    // keeps the test body from running.
    void SetUp() override { SKIP_WITHOUT_SDL(sdl); }
    testing_support::SdlSession sdl;
};

TEST_F(RecordReplay, ReplayGivesTheSameFrames) {
    // The player's session: events arrive before these frames (1-based).
    std::multimap<int, SDL_Event> session{
        {3, key(SDL_KEYDOWN, SDL_SCANCODE_UP)},
        {9, key(SDL_KEYDOWN, SDL_SCANCODE_LEFT)},
        {20, key(SDL_KEYUP, SDL_SCANCODE_LEFT)},
        {21, key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)}, // a tap within one frame
        {21, key(SDL_KEYUP, SDL_SCANCODE_RETURN)},
        {25, mouse(SDL_MOUSEMOTION, 50, 60)},
        {26, mouse(SDL_MOUSEBUTTONDOWN, 100, 100)},
        {27, mouse(SDL_MOUSEMOTION, 120, 100)},
        {28, mouse(SDL_MOUSEMOTION, 150, 110)},
        {28, mouse(SDL_MOUSEMOTION, 160, 110)},
        {30, mouse(SDL_MOUSEBUTTONUP, 170, 110)},
        {33, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000)},
        {34, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)},
        {34, axis(SDL_CONTROLLER_AXIS_LEFTX, -12000)},
        {40, axis(SDL_CONTROLLER_AXIS_LEFTX, 0)},
        {41, key(SDL_KEYUP, SDL_SCANCODE_UP)},
        {45, tiltedPad(0.25f)},
        {46, tiltedPad(0.3f)},
        {50, key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)},
    };
    const int frames = 60;
    const auto file = tempDir / "session.txt";

    std::vector<std::string> played;
    {
        Input& input = Input::current();
        ASSERT_TRUE(input.recordTo(file).ok());
        for (int f = 1; f <= frames; ++f) {
            // A multimap keeps equal keys in the order they were inserted, so at frame 21 Return
            // goes down before it comes up, and frame 28 ends at x 160.
            auto [from, to] = session.equal_range(f);
            for (auto it = from; it != to; ++it)
                ASSERT_EQ(SDL_PushEvent(&it->second), 1);
            step();
            played.push_back(snapshot(input));
        }
        ASSERT_TRUE(input.finishRecording().ok());
    }

    std::vector<std::string> replayed;
    {
        // The frame time must match the recording, or the waits would end in other frames.
        // Input::current() is asked only after this runtime exists, so that it gives the new
        // runtime's input.
        engine::Runtime replay{engine::Runtime::Options{frameTime}};
        Input& input = Input::current();
        ASSERT_TRUE(input.playScript(file).ok());
        // The frame limit stops the loop even if the file has no quit. A quit that comes too early
        // leaves fewer snapshots and fails the size check below.
        for (int f = 1; f <= frames && !input.quitRequested(); ++f) {
            replay.step();
            replayed.push_back(snapshot(input));
        }
        EXPECT_TRUE(input.quitRequested());
    }
    // Must stop the test on failure, since the loop below indexes both lists up to the same count.
    ASSERT_EQ(replayed.size(), played.size());
    for (int f = 0; f < frames; ++f)
        EXPECT_EQ(replayed[f], played[f]) << "frame " << f + 1;

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Left goes down at frame 9, six frames after Up, which gives the second wait: 6 / 60 = 0.1 s.
    EXPECT_THAT(text.str(), testing::HasSubstr(
                                "wait 0.033333\nhold up\nwait 0.1\nhold left\n")); // frame 3 starts at 2/60 s
    EXPECT_THAT(text.str(), testing::HasSubstr("hold enter\nrelease enter\n"));    // the tap, in one frame
    // The press came at y 100 from the top, which is 720 - 100 = 620 from the bottom. The pointer
    // line comes before the hold so that the replayed press lands in the right place.
    EXPECT_THAT(text.str(), testing::HasSubstr("pointer 100 620\nhold mouse:left")); // position at the press
    EXPECT_THAT(text.str(), testing::EndsWith("quit\n"));
}

TEST_F(RecordReplay, ScriptClicksAndScreenshotsAreKept) {
    Input& input = Input::current();
    const auto file = tempDir / "scripted.txt";
    ASSERT_TRUE(input.recordTo(file).ok());
    auto script = engine::parseInputScript("wait 0.05\nclick StartButton\nscreenshot a.png\n", "s.txt");
    ASSERT_TRUE(script.ok());
    input.playScript(std::move(*script));
    // The wait of 0.05 s is three frames, so the click runs in frame 4. Frame 10 starts six frames
    // later, which gives the "wait 0.1" before the closing quit.
    step(10);
    ASSERT_TRUE(input.finishRecording().ok());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_THAT(text.str(),
                testing::HasSubstr("wait 0.05\nclick StartButton\nscreenshot a.png\nwait 0.1\nquit\n"));
}

} // namespace
