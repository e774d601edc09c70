#include "app/CommandLine.h"

#include "laneweaver_version.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace laneweaver {

ParseOutcome parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Laneweaver: tune a car in the garage, then weave through traffic on an endless highway."};
    app.name("laneweaver");
    CommandLine cl;
    std::string frames;
    double fixedDt = 0;
    std::uint64_t seed = 0;
    std::string dataDir, dumpSave;

    app.set_version_flag("--version", std::string("laneweaver ") + LANEWEAVER_VERSION);
    app.add_flag("--headless", cl.headless, "run without a window or sound (needs --frames)");
    auto* framesOpt = app.add_option("--frames", frames, "number of frames to run, then exit");
    auto* dtOpt = app.add_option("--fixed-dt", fixedDt, "every frame lasts this many seconds of game time")
                      ->check(CLI::Range(1e-6, 1.0));
    auto* seedOpt = app.add_option("--seed", seed, "seed every random draw (repeatable runs)");
    auto* dirOpt =
        app.add_option("--data-dir", dataDir, "folder for the save files and the preference store");
    app.add_option("--scene", cl.scene, "start in this scene instead of the first one");
    app.add_flag("--summary-json", cl.summaryJson,
                 "print one JSON object with the run's results as the last line");
    auto* dumpOpt = app.add_option("--dump-save", dumpSave, "print a save file as JSON and exit");
    std::string gameType, world;
    auto* gameTypeOpt = app.add_option("--game-type", gameType, "road kind of the next race")
                            ->check(CLI::IsMember({"one-way", "two-way"}));
    auto* worldOpt =
        app.add_option("--world", world, "world of the next race")->check(CLI::IsMember({"a", "b", "c"}));

    ParseOutcome out;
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
        out.exitCode = 2;
        out.error = "laneweaver: " + what + " (see --help)";
        return out;
    }
    if (*framesOpt) {
        // Parsed here rather than by CLI11 so a bad value gets a message a player can act on.
        std::int64_t n = -1;
        auto [end, ec] = std::from_chars(frames.data(), frames.data() + frames.size(), n);
        if (ec != std::errc() || end != frames.data() + frames.size() || n < 0) {
            out.exitCode = 2;
            out.error =
                "laneweaver: --frames needs a whole number of frames, 0 or more (got '" + frames + "')";
            return out;
        }
        cl.frames = n;
    }
    if (*dtOpt) cl.fixedDt = fixedDt;
    if (*seedOpt) cl.seed = seed;
    if (*dirOpt) cl.dataDir = dataDir;
    if (*dumpOpt) cl.dumpSave = dumpSave;
    if (*gameTypeOpt) cl.gameType = gameType;
    if (*worldOpt) cl.world = world;
    if (cl.headless && !cl.frames) {
        out.exitCode = 2;
        out.error = "laneweaver: --headless needs --frames N (how many frames to run)";
        return out;
    }
    out.options = cl;
    return out;
}

} // namespace laneweaver
