#pragma once
// Input scripts: a plain-text timeline that drives a run as a player would. One command a line;
// blank lines and lines starting with '#' are skipped, and so is anything after " #".
//
//   wait 1.5               seconds of game time (the unscaled clock, so a pause does not hold it)
//   wait 3 frames          whole frames
//   hold up                press a control and keep it down: a key (up, enter, a, f12), a pad
//   hold pad:lefttrigger 0.8   control (pad:a, pad:start, pad:dpup) or an axis with its raw value
//   hold pad:leftx -0.5        (sticks -1..1, triggers 0..1, 1 when left out), mouse:left/right
//   release up             let it go (an axis returns to rest)
//   tap enter              press now, release in the next frame
//   tilt 0.4               the accelerometer reads a phone tilted so that x = 0.4
//   tilt 0.1 -0.2 -0.97    ... or exactly this reading (x, y, z in g)
//   tilt off               back to the devices (or the keyboard tilt emulation)
//   pointer 640 360        move the pointer, in pixels from the bottom-left corner
//   click StartButton      click the interface widget with that object name
//   screenshot shot.png    ask the game to save a screenshot
//   quit                   end the run
#include "engine/core/Result.h"
#include "engine/input/Control.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind {
        WAIT,
        WAIT_FRAMES,
        HOLD,
        RELEASE,
        TAP,
        TILT,
        TILT_OFF,
        POINTER,
        CLICK,
        SCREENSHOT,
        QUIT
    };
    Kind kind = Kind::QUIT;
    int line = 0;
    double seconds = 0;      // WAIT
    std::int64_t frames = 0; // WAIT_FRAMES
    Control control;         // HOLD, RELEASE, TAP
    float value = 1;         // HOLD: the axis value (1 for keys and buttons)
    glm::vec3 tilt{0.0f};    // TILT
    glm::vec2 point{0.0f};   // POINTER
    std::string text;        // CLICK: object name; SCREENSHOT: file
};

struct InputScript {
    std::string source; // the file name, for messages
    std::vector<ScriptCommand> commands;
};

// Errors read "<source>:<line>: <problem>".
Result<InputScript> parseInputScript(std::string_view text, std::string source);
Result<InputScript> loadInputScript(const std::filesystem::path& file);

} // namespace engine
