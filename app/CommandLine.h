#pragma once
// The command line of the laneweaver executable.
#include "app/ExitCode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace laneweaver {

struct CommandLine {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> fixedDt;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::string scene;
    bool summaryJson = false;
    std::optional<std::filesystem::path> dumpSave;
    // The road kind and world of the next race, as the garage panels would set them.
    std::optional<std::string> gameType; // "one-way" or "two-way"
    std::optional<std::string> world;    // "a", "b" or "c"
    // A timeline of player input that drives the run, and a file the player's input is written to.
    std::optional<std::filesystem::path> inputScript;
    // Career mission 0 to 19, started as the level selection would start it.
    std::optional<int> mission;
    // A built-in driver plays the race.
    bool autopilot = false;
    std::optional<std::filesystem::path> recordInput;
    // A PNG of what the last frame showed, and a WAV of the run's mixed sound.
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> audioOut;
    // Pixels of the window, or of the offscreen picture of a headless run (1280 x 720 by default).
    int width = 1280;
    int height = 720;
    // The web addresses (store pages, version document), in place of content/data/links.json.
    std::optional<std::filesystem::path> links;
};

struct ParseOutcome {
    std::optional<CommandLine> options; // empty: exit with `exitCode` after printing `output`
    ExitCode exitCode = ExitCode::OK;
    std::string output; // help or version text (standard output)
    std::string error;  // one clear message (standard error)
};

ParseOutcome parseCommandLine(int argc, const char* const* argv);

} // namespace laneweaver
