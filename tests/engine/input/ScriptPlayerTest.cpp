/*
 * Plays short scripts through the runtime's input service and checks in which frame each command
 * takes effect. A test hands its text to play(), moves on with step() or frameWhen(), and then
 * reads the input as game code would. Waits add up from the start of the script and run on real
 * frame time, even when the game is paused. The last test covers commands that need a hook from
 * outside, with and without one.
 */
#include "support/TestRuntime.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <gmock/gmock.h>

using engine::Input;
using engine::Key;
using engine::LogLevel;
using engine::Time;

namespace {

// Plays scripts through the runtime's input service at 60 frames a second.
class ScriptPlayback : public testing_support::RuntimeTest {
  protected:
    void play(std::string_view text) {
        auto script = engine::parseInputScript(text, "test.txt");
        // A failed ASSERT leaves only this helper. The test is marked as failed but goes on,
        // without the script having been started.
        ASSERT_TRUE(script.ok()) << script.error();
        input.playScript(std::move(*script));
    }
    // The frame (1-based) in which `held` first matches, within `limit` frames.
    std::int64_t frameWhen(const std::function<bool()>& condition, int limit = 600) {
        // Steps before it looks, so the current frame is not tested. The result is the runtime's
        // own frame count, not the number of steps taken here, so calls in a row can be compared
        // with fixed frame numbers.
        for (int i = 0; i < limit; ++i) {
            step();
            if (condition()) return Time::frameCount();
        }
        // Frames count from 1, so -1 cannot be mistaken for one.
        return -1;
    }
    Input& input = Input::current();
};

TEST_F(ScriptPlayback, WaitsCountGameSecondsFromTheScriptStart) {
    play("hold up\nwait 0.5\nrelease up\nwait 0.25\nhold down\n");
    step();
    EXPECT_TRUE(Input::getKeyDown(Key::UP)); // commands before the first wait run in the first frame
    // Frame k starts at (k - 1) / 60 s: 0.5 s is the start of frame 31, 0.75 s of frame 46.
    EXPECT_EQ(frameWhen([] { return Input::getKeyUp(Key::UP); }), 31);
    EXPECT_EQ(frameWhen([] { return Input::getKeyDown(Key::DOWN); }), 46);
    // Finished means that the commands have run out; Down is still held at this point.
    EXPECT_TRUE(input.scriptPlayer().finished());
}

TEST_F(ScriptPlayback, ManySmallWaitsDoNotDrift) {
    // The waits add up to 10.00000002 s, a hair past the start of frame 601 at 600 / 60 = 10 s.
    // The tap must still run in that frame, so the player has to allow a tiny excess, and rounding
    // each wait to a frame on its own could let the error grow.
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "wait 0.0166666667\n";
    text += "tap enter\n";
    play(text);
    // The default limit of 600 steps would end one frame too early.
    EXPECT_EQ(frameWhen([] { return Input::getKeyDown(Key::RETURN); }, 700), 601);
}

TEST_F(ScriptPlayback, TapHoldsForOneFrameAndFramesWaitCountsFrames) {
    play("wait 2 frames\ntap enter\n");
    // The wait covers frames 1 and 2, so the tap goes down in frame 3 and comes up in frame 4.
    step(2);
    EXPECT_FALSE(Input::getKey(Key::RETURN));
    step();
    EXPECT_TRUE(Input::getKeyDown(Key::RETURN));
    EXPECT_TRUE(Input::getKey(Key::RETURN));
    step();
    EXPECT_TRUE(Input::getKeyUp(Key::RETURN));
    EXPECT_FALSE(Input::getKey(Key::RETURN));
}

TEST_F(ScriptPlayback, PauseDoesNotHoldTheScript) {
    play("tap escape\nwait 0.1\ntap enter\n");
    step();
    Time::setTimeScale(0); // as the pause menu does
    // 0.1 s is six frames, so Enter comes in frame 1 + 6 = 7 although scaled time has stood still
    // since frame 1.
    EXPECT_EQ(frameWhen([] { return Input::getKeyDown(Key::RETURN); }), 7);
}

TEST_F(ScriptPlayback, PadTiltAndPointer) {
    play("hold pad:righttrigger\nhold pad:leftx 0.62\ntilt 0.3\npointer 100 200\nhold mouse:left\nwait 0.1\n"
         "release pad:righttrigger\ntilt off\nrelease mouse:left\n");
    step();
    EXPECT_FLOAT_EQ(input.actionAxis(engine::Action::GAS), 1.0f);
    // Raw 0.62 gives 0.5 with a stick dead zone of 0.24: (0.62 - 0.24) / 0.76 = 0.5. A change of
    // the default zone shows up here.
    EXPECT_NEAR(input.actionAxis(engine::Action::STEER_LEFT, engine::Action::STEER_RIGHT), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    EXPECT_TRUE(input.state().pointerPressed());
    // Ends exactly in frame 7, where the 0.1 s wait is over. The release edge lasts one frame, so
    // a step more or less would miss it.
    step(6);
    EXPECT_TRUE(input.state().pointerReleased());
    EXPECT_FLOAT_EQ(input.actionAxis(engine::Action::GAS), 0.0f);
    EXPECT_EQ(input.state().accelerationSource(), engine::AccelerationSource::EMULATED);
}

TEST_F(ScriptPlayback, HooksAndTheirAbsence) {
    // A command without a hook logs an error with its line and the script goes on; only quit stops
    // it, so "hold up" is not reached.
    play("click Start\nscreenshot a.png\nclick Missing\nquit\nhold up\n");
    step();
    EXPECT_TRUE(
        log.has(LogLevel::ERROR,
                "Input script test.txt:1: cannot click 'Start': no interface handles clicks by object name"));
    EXPECT_TRUE(log.has(
        LogLevel::ERROR,
        "Input script test.txt:2: cannot take screenshot 'a.png': nothing takes screenshots in this run"));
    EXPECT_TRUE(input.quitRequested());
    EXPECT_FALSE(Input::getKey(Key::UP)); // nothing after quit runs

    std::vector<std::string> calls;
    input.scriptHooks().click = [&](std::string_view name) {
        calls.push_back("click " + std::string(name));
        // The result tells the player whether the click found its target; false leads to the error
        // checked at the end.
        return name == "Start";
    };
    input.scriptHooks().screenshot = [&](std::string_view file) {
        calls.push_back("shot " + std::string(file));
    };
    input.scriptHooks().quit = [&] { calls.push_back("quit"); };
    // Clears the errors of the first run so that they cannot be taken for those of the second.
    log.clear();
    play("click Start\nscreenshot a.png\nclick Missing\nquit\n");
    step();
    EXPECT_THAT(calls, testing::ElementsAre("click Start", "shot a.png", "click Missing", "quit"));
    EXPECT_TRUE(
        log.has(LogLevel::ERROR,
                "Input script test.txt:3: cannot click 'Missing': no active widget has that object name"));
}

} // namespace
