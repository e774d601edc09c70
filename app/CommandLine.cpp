/*
 * Turns argv into a ParseOutcome that holds either checked options for runGame or the text and
 * exit code to end with. CLI11 splits the arguments into local strings and handles help, version
 * and unknown options. The numbers, the window size and the output paths are then tested one after
 * another, and the first bad one ends the parse. Values move into the CommandLine only after their
 * test, and the outcome receives it in the last step, so a refused command line never hands over
 * half-filled options.
 */
#include "app/CommandLine.h"

#include "game/Laneweaver/MissionTables.h"
#include "laneweaver_version.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace laneweaver {
namespace {

// Decimal digits only (no sign, no spaces) that fit the type.
template <class T> bool parseWhole(const std::string& text, T& value) {
    // The first character is tested because from_chars accepts a minus sign for signed types: "-5"
    // would otherwise parse. The empty test must come first, as it guards text[0].
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // from_chars stops at the first character that is no digit, so "12x" yields 12 with end at the
    // 'x', and the comparison with the end of the text refuses it. A number too large for T sets
    // ec instead of wrapping.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Why the run could not write its output file `path` (a screenshot, a sound recording, a record of the
// input), found before anything starts: empty when it can. Nothing is created to find out.
std::string outputFileProblem(const std::string& path) {
    if (path.empty()) return "the file name is empty";
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes as that file. An existing
    // file is settled inside this block; the checks below are for a path that does not exist yet.
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return "'" + path + "' is a folder";
        if (!S_ISREG(info.st_mode)) return "'" + path + "' is not a regular file";
        if (::access(path.c_str(), W_OK) != 0)
            return "cannot write to '" + path + "': " + std::strerror(errno);
        return {};
    }
    // ENOENT is the one error that may still be fine, since the file can be new. Others, such as a
    // path that runs through a regular file, end here.
    if (errno != ENOENT) return "cannot use '" + path + "': " + std::strerror(errno);
    // A path with a trailing slash, such as "shots/", has an empty filename. It is refused even if
    // the folder could be created.
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.empty() || name == "." || name == "..") return "'" + path + "' names a folder, not a file";
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "shot.png" has an empty parent, which stat would reject; "." stands for
    // the current folder.
    if (folder.empty()) folder = ".";
    if (::stat(folder.c_str(), &info) != 0) {
        // Kept at once, because building the message strings may change errno.
        const int error = errno;
        return error == ENOENT ? "the folder '" + folder.string() + "' does not exist"
                               : "cannot use the folder '" + folder.string() + "': " + std::strerror(error);
    }
    if (!S_ISDIR(info.st_mode)) return "'" + folder.string() + "' is not a folder";
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write to the folder '" + folder.string() + "': " + std::strerror(errno);
    return {};
}

} // namespace

ParseOutcome parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Laneweaver: tune a car in the garage, then weave through traffic on an endless highway."};
    app.name("laneweaver");
    CommandLine cl;
    // Numbers are taken as text and checked here rather than by CLI11, so a bad value (nan, a
    // negative or too large seed, an empty one) is refused with a message a player can act on.
    std::string frames, fixedDt, seed;
    // Text lands in locals because the CommandLine fields are optionals: they are filled further
    // down only when the option was given, which keeps "not given" apart from any value.
    std::string dataDir, dumpSave;

    app.set_version_flag("--version", std::string("laneweaver ") + LANEWEAVER_VERSION);
    app.add_flag("--headless", cl.headless, "run without a window or sound (needs --frames)");
    auto* framesOpt = app.add_option("--frames", frames, "number of frames to run, then exit");
    auto* dtOpt = app.add_option("--fixed-dt", fixedDt,
                                 "every frame lasts this many seconds of game time (0.000001 to 1); "
                                 "headless runs default to the game's frame time, 1/75 s");
    auto* seedOpt =
        app.add_option("--seed", seed, "seed every random draw (repeatable runs): 0 to 18446744073709551615");
    auto* dirOpt =
        app.add_option("--data-dir", dataDir, "folder for the save files and the preference store");
    auto* sceneOpt = app.add_option("--scene", cl.scene, "start in this scene instead of the first one");
    app.add_flag("--summary-json", cl.summaryJson,
                 "print one JSON object with the run's results as the last line");
    auto* dumpOpt = app.add_option("--dump-save", dumpSave, "print a save file as JSON and exit");
    std::string gameType, world;
    // IsMember runs inside app.parse, so a wrong word arrives as a ParseError. applyRaceChoice in
    // Game.cpp compares these same words and falls back to one-way and world A, so a new word has
    // to be added there too.
    auto* gameTypeOpt = app.add_option("--game-type", gameType, "road kind of the next race")
                            ->check(CLI::IsMember({"one-way", "two-way"}));
    auto* worldOpt =
        app.add_option("--world", world, "world of the next race")->check(CLI::IsMember({"a", "b", "c"}));

    std::string inputScript, recordInput;
    auto* scriptOpt = app.add_option("--input-script", inputScript,
                                     "drive the run from a timeline of player input (see the README)");
    auto* recordOpt = app.add_option("--record-input", recordInput,
                                     "write the player's input to FILE, in the script format");

    std::string mission;
    auto* missionOpt = app.add_option(
        "--mission", mission, "start career mission N (0 to 19) in the race, as the level selection would");
    app.add_flag("--autopilot", cl.autopilot, "a built-in driver plays the race");
    std::string screenshot, audioOut;
    auto* shotOpt = app.add_option("--screenshot", screenshot,
                                   "after the last frame write what the camera and the interface show (PNG)");
    auto* audioOpt =
        app.add_option("--audio-out", audioOut, "also write the game's mixed sound to FILE (WAV)");

    std::string links;
    auto* linksOpt =
        app.add_option("--links", links, "read the web addresses (store pages, version document) from FILE");

    std::string windowSize;
    auto* sizeOpt = app.add_option("--window-size", windowSize,
                                   "WIDTHxHEIGHT of the window or the headless picture (default 1280x720)");

    ParseOutcome out;
    // CLI11 reports help and version by throwing, and both types derive from ParseError. Their
    // handlers must stay ahead of the general one, or --help would exit as a bad command line.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out.output = app.help();
        return out;
    } catch (const CLI::CallForVersion&) {
        out.output = std::string("laneweaver ") + LANEWEAVER_VERSION + "\n";
        return out;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        out.exitCode = ExitCode::BAD_COMMAND_LINE;
        out.error = "laneweaver: " + what + " (see --help)";
        return out;
    }
    // Fills the shared outcome and returns a copy of it. The options stay empty, which is how
    // runGame knows to print the error and exit.
    const auto refuse = [&](const std::string& option, const std::string& needs, const std::string& got) {
        out.exitCode = ExitCode::BAD_COMMAND_LINE;
        out.error = "laneweaver: " + option + " needs " + needs + " (got '" + got + "')";
        return out;
    };
    // An Option converts to true when it appeared on the command line, so an empty value still
    // reaches the test and is refused. Zero is accepted and counts as a given frame count for the
    // --headless check below.
    if (*framesOpt) {
        std::int64_t n = -1;
        if (!parseWhole(frames, n) || n < 0)
            return refuse("--frames", "a whole number of frames, 0 or more", frames);
        cl.frames = n;
    }
    if (*dtOpt) {
        double seconds = 0;
        const char* end = fixedDt.data() + fixedDt.size();
        // The range below is written as "not inside" because every comparison with nan is false:
        // testing for below 1e-6 or above 1 would let nan through. Trailing text, as in "0.5s",
        // leaves stop short of end.
        const auto [stop, ec] = std::from_chars(fixedDt.data(), end, seconds);
        // from_chars reads "nan" and "inf" too; the range test refuses them.
        if (fixedDt.empty() || ec != std::errc() || stop != end || !(seconds >= 1e-6 && seconds <= 1.0))
            return refuse("--fixed-dt", "a number of seconds from 0.000001 to 1", fixedDt);
        cl.fixedDt = seconds;
    }
    if (*seedOpt) {
        std::uint64_t n = 0;
        if (!parseWhole(seed, n))
            return refuse("--seed", "a whole number from 0 to 18446744073709551615", seed);
        cl.seed = n;
    }
    if (*sizeOpt) {
        // "1920x1080" splits at index 4 into "1920" and "1080". The npos test has to come first,
        // because npos + 1 wraps to 0. "1920x" leaves an empty height and "800x600x2" leaves
        // "600x2"; parseWhole refuses both.
        const std::size_t x = windowSize.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !parseWhole(windowSize.substr(0, x), w) ||
            !parseWhole(windowSize.substr(x + 1), h) || w < 320 || h < 240 || w > 7680 || h > 4320)
            return refuse("--window-size", "WIDTHxHEIGHT from 320x240 to 7680x4320", windowSize);
        cl.width = w;
        cl.height = h;
    }
    if (*missionOpt) {
        // No lower bound is tested, since parseWhole takes no sign. The upper bound and the
        // message follow LAST_MISSION, while the help text above spells out its 19.
        int n = -1;
        if (!parseWhole(mission, n) || n > Laneweaver::Career::LAST_MISSION)
            return refuse("--mission",
                          "a career mission number from 0 to " +
                              std::to_string(Laneweaver::Career::LAST_MISSION),
                          mission);
        cl.mission = n;
    }
    // An empty scene means "not chosen" to planRun, so an explicit empty name is refused here
    // rather than silently starting the default. Whether the scene exists is checked there, once
    // the scenes are registered.
    if (*sceneOpt && cl.scene.empty()) return refuse("--scene", "a scene name", cl.scene);
    if (*scriptOpt && inputScript.empty()) return refuse("--input-script", "a script file", inputScript);
    // The files a run writes are checked now, before the run and before the data folder exists.
    const std::pair<CLI::Option*, const std::string*> outputs[] = {
        {shotOpt, &screenshot}, {audioOpt, &audioOut}, {recordOpt, &recordInput}};
    // Only options that were given are tested, in table order, and the first problem ends the
    // parse.
    for (const auto& [option, path] : outputs)
        if (*option)
            if (const std::string problem = outputFileProblem(*path); !problem.empty()) {
                out.exitCode = ExitCode::BAD_COMMAND_LINE;
                out.error = "laneweaver: " + option->get_name() + " needs a file it can write (got '" +
                            *path + "'): " + problem;
                return out;
            }
    if (*dirOpt) cl.dataDir = dataDir;
    if (*dumpOpt) cl.dumpSave = dumpSave;
    if (*gameTypeOpt) cl.gameType = gameType;
    if (*worldOpt) cl.world = world;
    if (*scriptOpt) cl.inputScript = inputScript;
    if (*recordOpt) cl.recordInput = recordInput;
    if (*linksOpt) cl.links = links;
    if (*shotOpt) cl.screenshot = screenshot;
    if (*audioOpt) cl.audioOut = audioOut;
    // Without a window to close, a headless run relies on its frame count to end: playFrames has
    // no limit when frames is empty.
    if (cl.headless && !cl.frames) {
        out.exitCode = ExitCode::BAD_COMMAND_LINE;
        out.error = "laneweaver: --headless needs --frames N (how many frames to run)";
        return out;
    }
    out.options = cl;
    return out;
}

} // namespace laneweaver
