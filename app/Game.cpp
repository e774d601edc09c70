#include "app/Game.h"

#include "app/CommandLine.h"
#include "app/Summary.h"
#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/KestrowUtility/SaveDump.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

namespace laneweaver {
namespace {

volatile std::sig_atomic_t interrupted = 0;
void onInterrupt(int) {
    interrupted = 1;
}

int dumpSave(const std::filesystem::path& file) {
    auto dump = KestrowUtility::dumpSaveFile(file);
    if (!dump) {
        std::cerr << "laneweaver: " << dump.error() << "\n";
        return 1;
    }
    std::cout << *dump;
    return 0;
}

std::string knownScenes() {
    std::string list;
    for (const auto& n : engine::SceneManager::sceneNames())
        list += (list.empty() ? "" : ", ") + n;
    return list;
}

// --game-type and --world: what the game type and location panels would write.
void applyRaceChoice(const CommandLine& cl) {
    using Assets::Source::DataControl::GameData::GAME_TYPE;
    using Assets::Source::DataControl::GameData::WORLD_TYPE;
    auto& gameData = content::dataContainers().gameData;
    if (cl.gameType) gameData.GameType(*cl.gameType == "two-way" ? GAME_TYPE::TWO_WAYS : GAME_TYPE::ONE_WAY);
    if (cl.world)
        gameData.worldType = *cl.world == "c"   ? WORLD_TYPE::WORLD_C
                             : *cl.world == "b" ? WORLD_TYPE::WORLD_B
                                                : WORLD_TYPE::WORLD_A;
}

// Real-time pacing for windowed play: sleep off what is left of the frame at the target rate.
void pace(std::chrono::steady_clock::time_point frameStart) {
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0) fps = 60;
    auto budget = std::chrono::duration<double>(1.0 / fps);
    auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

} // namespace

int runGame(int argc, char** argv) {
    ParseOutcome parsed = parseCommandLine(argc, argv);
    if (!parsed.options) {
        if (!parsed.output.empty()) std::cout << parsed.output;
        if (!parsed.error.empty()) std::cerr << parsed.error << "\n";
        return parsed.exitCode;
    }
    const CommandLine& cl = *parsed.options;
    if (cl.dumpSave) return dumpSave(*cl.dumpSave);

    engine::Random::setSeed(cl.seed ? *cl.seed : std::random_device{}());
    std::filesystem::path dataDir = cl.dataDir ? *cl.dataDir : engine::Application::defaultDataDir();
    if (auto status = engine::Application::setDataDir(dataDir); !status) {
        std::cerr << "laneweaver: " << status.message() << "\n";
        return 1;
    }

    content::registerScenes();
    std::string scene = cl.scene.empty() ? content::firstScene() : cl.scene;
    if (!engine::SceneManager::hasScene(scene)) {
        std::cerr << "laneweaver: unknown scene '" << scene << "' (known scenes: " << knownScenes() << ")\n";
        return 2;
    }

    // A store that cannot be opened has been logged; the game then keeps its preferences in memory.
    (void)engine::Prefs::open(dataDir);
    std::optional<RunSummary> summary;
    {
        engine::Runtime runtime{engine::Runtime::Options{cl.fixedDt}};
        content::createTemplates();
        if (auto status = content::loadContainerAssets(content::contentDataDir()); !status) {
            std::cerr << "laneweaver: the game's data is broken and the game cannot start:\n  "
                      << status.message() << "\n";
            engine::Prefs::close();
            return 1;
        }
        applyRaceChoice(cl);
        if (!cl.headless)
            engine::Log::info("Laneweaver " + engine::Application::version() +
                              ": no window in this build yet, the game runs in the terminal. Ctrl+C quits.");
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        runtime.startScene(scene);
        for (std::int64_t frame = 0; !cl.frames || frame < *cl.frames; ++frame) {
            auto frameStart = std::chrono::steady_clock::now();
            runtime.step();
            if (interrupted || engine::Application::quitRequested()) break;
            applyRaceChoice(cl);
            if (!cl.headless) pace(frameStart);
        }
        summary = RunSummary::capture();
        runtime.shutdown(); // the data master saves here
        summary->captureProfileAndPrefs();
    }
    engine::Prefs::close();
    if (cl.summaryJson) std::cout << summary->toJson() << std::endl;
    return 0;
}

} // namespace laneweaver
