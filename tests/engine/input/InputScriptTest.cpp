/*
 * Checks the parser that turns the text of an input script into a list of commands; nothing is
 * played here, so no runtime is needed. A line gives at most one command, which keeps its line
 * number for later messages. One bad line fails the whole script with an error that opens with the
 * source name and the line. Loading from a file gives the same kind of result, with the path as
 * the source name.
 */
#include "support/TempDir.h"

#include "engine/input/InputScript.h"

#include <fstream>
#include <gmock/gmock.h>

using engine::Control;
using engine::ScriptCommand;
using Kind = engine::ScriptCommand::Kind;

namespace {

TEST(InputScript, ParsesEveryCommand) {
    auto script = engine::parseInputScript(R"(# a lap of the menu
wait 1.5
hold up
hold pad:lefttrigger 0.8
hold pad:leftx -0.5   # steer half left
release up

tap enter
wait 3 frames
tilt 0.6
tilt 0.1 -0.2 -0.97
tilt off
pointer 640 360.5
click StartButton
screenshot shots/garage.png
quit
)",
                                           "lap.txt");
    ASSERT_TRUE(script.ok()) << script.error();
    const auto& c = script->commands;
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, Kind::WAIT);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::HOLD);
    EXPECT_EQ(c[1].control, Control::key(engine::Key::UP));
    // A hold without a value means fully on.
    EXPECT_EQ(c[1].value, 1.0f);
    EXPECT_EQ(c[2].control, Control::padAxis(engine::PadAxis::LEFT_TRIGGER));
    EXPECT_FLOAT_EQ(c[2].value, 0.8f);
    // The note after # has to be cut off before arguments are counted, or its words would make
    // this hold invalid.
    EXPECT_FLOAT_EQ(c[3].value, -0.5f);
    EXPECT_EQ(c[4].kind, Kind::RELEASE);
    EXPECT_EQ(c[5].kind, Kind::TAP);
    EXPECT_EQ(c[5].line, 8); // blank lines count
    // A wait in frames is a kind of its own, with a whole count instead of seconds.
    EXPECT_EQ(c[6].kind, Kind::WAIT_FRAMES);
    EXPECT_EQ(c[6].frames, 3);
    EXPECT_EQ(c[7].kind, Kind::TILT);
    EXPECT_FLOAT_EQ(c[7].tilt.x, 0.6f);
    // Given x alone, z is chosen so that the vector has length 1: -sqrt(1 - 0.6 * 0.6) = -0.8.
    EXPECT_FLOAT_EQ(c[7].tilt.z, -0.8f); // a phone tilted to read x = 0.6
    // Three numbers are taken as they stand. This vector is about 0.995 long and is not scaled to
    // 1.
    EXPECT_EQ(c[8].tilt, glm::vec3(0.1f, -0.2f, -0.97f));
    EXPECT_EQ(c[9].kind, Kind::TILT_OFF);
    EXPECT_EQ(c[10].point, glm::vec2(640, 360.5f));
    EXPECT_EQ(c[11].kind, Kind::CLICK);
    EXPECT_EQ(c[11].text, "StartButton");
    EXPECT_EQ(c[12].text, "shots/garage.png");
    EXPECT_EQ(c[13].kind, Kind::QUIT);
    EXPECT_EQ(c[13].line, 16);
    EXPECT_EQ(script->source, "lap.txt");
}

TEST(InputScript, WindowsLineEndingsAndIndentation) {
    // The carriage return must go along with the line end, or the last control would be read as
    // "a" plus an invisible character and be unknown.
    auto script = engine::parseInputScript("  wait 0.5\r\n\thold a\r\n", "crlf.txt");
    ASSERT_TRUE(script.ok()) << script.error();
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[1].control, Control::key(engine::Key::A));
}

TEST(InputScript, ErrorsNameFileLineAndProblem) {
    // Each message is a fragment that the error must contain. Some limits have a reason: a lone
    // tilt of 2 leaves no real z, since 1 - 2 * 2 is negative, and "nan" needs its own check
    // because comparing it with 0 is false either way.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"hodl up", "unknown command 'hodl'"},
        {"wait", "'wait' takes seconds"},
        {"wait soon", "'wait': 'soon' is not a number of seconds"},
        {"wait -1", "'wait': '-1' is not a number of seconds (0 or more)"},
        {"wait nan", "'nan' is not a number of seconds"},
        {"wait 2 laps", "the second word must be 'frames'"},
        {"wait 1.5 frames", "'1.5' is not a whole number of frames"},
        {"hold", "'hold' takes a control and an optional value, got 0 arguments"},
        {"hold jetpack", "unknown control 'jetpack'"},
        {"hold up 0.5", "'up' is a key or button and takes no value"},
        {"hold pad:lefttrigger 1.5", "value '1.5' of pad:lefttrigger must be a number within 0..1"},
        {"hold pad:leftx -2", "value '-2' of pad:leftx must be a number within -1..1"},
        {"release up now", "'release' takes a control, got 2 arguments"},
        {"tap", "'tap' takes a control"},
        {"tilt", "'tilt' takes x, or x y z, or 'off'"},
        {"tilt 0.1 0.2", "got 2 arguments"},
        {"tilt 2", "a tilt alone must be within -1..1"},
        {"tilt left", "'tilt': 'left' is not a number"},
        {"pointer 10", "'pointer' takes x and y in pixels, got 1 argument"},
        {"pointer ten 10", "x and y must be numbers"},
        {"click", "'click' takes one object name"},
        {"click Two Words", "got 2 arguments"},
        {"screenshot", "'screenshot' takes one file name"},
        {"quit now", "'quit' takes nothing"},
    };
    for (const Case& c : cases) {
        // The bad line is third, between valid ones, so the expected ":3:" proves that comment
        // lines are counted and that the error is not just tied to the first or last line.
        std::string text = std::string("# header\nwait 1\n") + c.line + "\nquit\n";
        auto script = engine::parseInputScript(text, "bad.txt");
        ASSERT_FALSE(script.ok()) << c.line;
        EXPECT_THAT(script.error(), testing::StartsWith("bad.txt:3: ")) << c.line;
        EXPECT_THAT(script.error(), testing::HasSubstr(c.message)) << c.line;
    }
}

TEST(InputScript, LoadsFromAFileAndNamesAMissingOne) {
    testing_support::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load below reads it.
    std::ofstream(dir / "run.txt") << "wait 0.25\ntap escape\n";
    auto script = engine::loadInputScript(dir / "run.txt");
    ASSERT_TRUE(script.ok()) << script.error();
    EXPECT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->source, (dir / "run.txt").string());

    auto missing = engine::loadInputScript(dir / "nope.txt");
    ASSERT_FALSE(missing.ok());
    // No line number here, since no line was read.
    EXPECT_EQ(missing.error(), (dir / "nope.txt").string() + ": cannot open the input script");
}

} // namespace
