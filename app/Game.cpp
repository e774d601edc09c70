#include "app/Game.h"

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Presentation.h"
#include "app/Summary.h"
#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/WebAddresses.h"
#include "content/ui/UiPictures.h"
#include "content/windows/PackageWindows.h"
#include "engine/core/Ending.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Interface.h"
#include "game/Assets/Source/DataControl/Base/PersistentFile.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Global/GameManager.h"
#include "game/KestrowUtility/SaveDump.h"
#include "game/Laneweaver/MissionTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <iostream>
#include <random>
#include <thread>

namespace laneweaver {
namespace {

// The signal that asked the run to end (SIGINT, SIGTERM), or 0.
volatile std::sig_atomic_t interruptedBy = 0;

// The first Ctrl+C or SIGTERM ends the run at the next frame, after which the game saves as on any
// exit. A second one ends the process at once, in case saving itself hangs.
void onInterrupt(int signal) {
    if (interruptedBy != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    interruptedBy = signal;
    // Music still being made would hold the frame (and the exit) for seconds, and a frame drawn by
    // a software GL for a tenth of one: neither is wanted any more.
    engine::ending::request();
}

// Installs the handlers for the life of the run, and puts the previous ones back after it. No
// SA_RESTART: a system call the signal interrupts returns instead of waiting on.
class InterruptHandlers {
  public:
    InterruptHandlers() {
        interruptedBy = 0;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGINT, &action, &_previousInt);
        sigaction(SIGTERM, &action, &_previousTerm);
    }
    ~InterruptHandlers() {
        sigaction(SIGINT, &_previousInt, nullptr);
        sigaction(SIGTERM, &_previousTerm, nullptr);
    }
    InterruptHandlers(const InterruptHandlers&) = delete;
    InterruptHandlers& operator=(const InterruptHandlers&) = delete;

  private:
    struct sigaction _previousInt {};
    struct sigaction _previousTerm {};
};

// Prints "laneweaver: " and `message` on standard error and returns `code` for the process.
int fail(ExitCode code, const std::string& message) {
    std::cerr << "laneweaver: " << message << "\n";
    return exitCodeOf(code);
}

int dumpSave(const std::filesystem::path& file) {
    auto dump = KestrowUtility::dumpSaveFile(file);
    if (!dump) return fail(ExitCode::FAILED, dump.error());
    std::cout << *dump;
    return exitCodeOf(ExitCode::OK);
}

std::string knownScenes() {
    std::string list;
    for (const auto& n : engine::SceneManager::sceneNames())
        list += (list.empty() ? "" : ", ") + n;
    return list;
}

// --game-type and --world: what the game type and location panels would write. Applied once,
// before the first scene starts; from then on the game's own panels decide.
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

// --mission: what the level selection does when a mission is chosen and started (its row applied,
// a career race), before the first scene starts. A mission the player has not opened yet is played
// too, and the log says so: winning it opens nothing, since only the highest open mission does.
void applyMission(const CommandLine& cl) {
    if (!cl.mission) return;
    namespace career = Laneweaver::Career;
    career::applyMissionRow(career::LEVEL_SELECTION_MISSIONS, *cl.mission);
    GameManager& game = GameManager::Instance();
    game.isCareerMode = true;
    game.isForLevel = false;
    engine::Log::info("Career mission " + std::to_string(*cl.mission) + ": " + game.objective);
    if (const int32_t open = engine::Prefs::getInt(career::UNLOCKED_LEVELS_KEY); *cl.mission > open)
        engine::Log::info("Mission " + std::to_string(*cl.mission) + " is not open to the player yet (" +
                          career::UNLOCKED_LEVELS_KEY + " = " + std::to_string(open) + "); played as asked");
}

// The length of one frame at the game's target rate (the settings' rate until the game sets one).
double targetFrameSeconds() {
    using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
    const int fps = engine::Application::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : SettingsDataContainer::TARGET_FRAME_RATE);
}

// Real-time pacing for windowed play: sleep off what is left of the frame at the target rate.
void pace(std::chrono::steady_clock::time_point frameStart) {
    auto budget = std::chrono::duration<double>(targetFrameSeconds());
    auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

// What the command line asks the run to play, checked before anything touches the data folder.
struct RunPlan {
    std::string scene;
    std::optional<engine::InputScript> script;
    bool scriptScreenshots = false; // the script takes screenshots, so a headless run needs a picture
};

engine::Result<RunPlan> planRun(const CommandLine& cl) {
    content::registerScenes();
    RunPlan plan;
    // A career mission is raced: without --scene the run starts in the race.
    plan.scene = !cl.scene.empty() ? cl.scene : cl.mission ? "race" : content::firstScene();
    if (!engine::SceneManager::hasScene(plan.scene))
        return engine::Result<RunPlan>::failure("unknown scene '" + plan.scene +
                                                "' (known scenes: " + knownScenes() + ")");
    if (cl.inputScript) {
        auto loaded = engine::loadInputScript(*cl.inputScript);
        if (!loaded) return engine::Result<RunPlan>::failure(loaded.error());
        plan.script = std::move(*loaded);
        plan.scriptScreenshots =
            std::any_of(plan.script->commands.begin(), plan.script->commands.end(),
                        [](const auto& c) { return c.kind == engine::ScriptCommand::Kind::SCREENSHOT; });
    }
    if (cl.links)
        if (auto status = content::loadWebAddresses(*cl.links); !status)
            return engine::Result<RunPlan>::failure("--links: " + status.message());
    return engine::Result<RunPlan>::success(std::move(plan));
}

// Chooses the data folder and takes its lock, in the current runtime: its end releases the lock,
// however the run ends.
engine::Result<std::filesystem::path> openDataFolder(const CommandLine& cl) {
    using Opened = engine::Result<std::filesystem::path>;
    std::filesystem::path dataDir = cl.dataDir ? *cl.dataDir : engine::Application::defaultDataDir();
    if (auto status = engine::Application::setDataDir(dataDir); !status)
        return Opened::failure(status.message());
    if (auto status = engine::Application::lockDataDir(); !status) return Opened::failure(status.message());
    return Opened::success(std::move(dataDir));
}

// Fills the new runtime with the game: templates, the package windows, container data, texts and
// the race the command line chose. The interface's pictures come with the presentation (play()).
engine::Status loadGame(const CommandLine& cl) {
    content::createTemplates();
    content::windows::installWindows();
    if (auto status = content::loadContainerAssets(content::contentDataDir()); !status)
        return engine::Status::failure("the game's data is broken and the game cannot start:\n  " +
                                       status.message());
    if (!cl.links)
        if (auto status = content::loadWebAddresses(content::contentDataDir() / content::WEB_ADDRESSES_ASSET);
            !status)
            return engine::Status::failure("the game's data is broken and the game cannot start:\n  " +
                                           status.message());
    // The interface's texts, read on first use.
    engine::localization::service().setSource(content::contentDataDir() / "localization.json");
    applyRaceChoice(cl);
    applyMission(cl);
    content::raceSceneOptions().autopilot = cl.autopilot;
    return engine::Status::success();
}

// Where the run's input comes from and goes to: devices, the script, the recording.
engine::Status prepareInput(const CommandLine& cl, RunPlan& plan) {
    engine::Input& input = engine::Input::current();
    // A headless run answers to its script alone, whatever pads lie on the desk.
    if (cl.headless) input.setDeviceInput(false);
    if (plan.script) input.playScript(std::move(*plan.script));
    if (cl.recordInput) return input.recordTo(*cl.recordInput);
    return engine::Status::success();
}

// When runGame began, for the log line of the first frame.
std::chrono::steady_clock::time_point gameStarted;

// Steps frames until the count is reached, the player quits or closes the window, or a signal
// came.
void playFrames(engine::Runtime& runtime, const CommandLine& cl, Presentation& presentation) {
    engine::Input& input = engine::Input::current();
    for (std::int64_t frame = 0; !cl.frames || frame < *cl.frames; ++frame) {
        if (interruptedBy != 0 || engine::Application::quitRequested()) break;
        auto frameStart = std::chrono::steady_clock::now();
        presentation.beforeFrame(frame);
        runtime.step();
        // What the start-up made and dropped (shader compilation, packing the pictures, building
        // the scene) goes back to the system instead of staying with the process for good.
        if (frame == 0) engine::memory::returnFreePages();
        if (frame == 0)
            engine::Log::info(fmt::format("The first frame is done, {} ms after the start",
                                          std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - gameStarted)
                                              .count()));
        if (input.quitRequested() || input.closeRequested()) break;
        if (!cl.headless) pace(frameStart);
    }
}

// How the played part of a run ended.
struct RunEnd {
    engine::Status shown = engine::Status::success(); // the screenshot and the sound recording
    RunSummary summary;
    int writeFailures = 0; // save files that could not be written
};

// After the last frame: closes the input recording, writes the screenshot and the sound, and shuts
// the runtime down (the data master saves there).
RunEnd finishRun(engine::Runtime& runtime, Presentation& presentation) {
    engine::Input& input = engine::Input::current();
    if (input.recording())
        if (auto status = input.finishRecording(); !status) engine::Log::error(status.message());
    if (interruptedBy != 0)
        engine::Log::info(std::string("Ended by ") + (interruptedBy == SIGINT ? "Ctrl+C" : "SIGTERM") +
                          "; saving.");
    RunEnd end;
    end.shown = presentation.finish();
    end.summary = RunSummary::capture();
    runtime.shutdown();
    end.summary.captureProfileAndPrefs();
    end.writeFailures = Assets::Source::DataControl::Base::PersistentFile::writeFailures();
    return end;
}

// One runtime's life: its services take the seed, the data folder and its lock and the preference
// store; the game is loaded, shown and played; and the runtime ends with the run, closing the store
// and then releasing the lock.
engine::Result<RunEnd> play(const CommandLine& cl, RunPlan& plan) {
    // A headless run has no clock to keep up with: its frames last the game's target frame time
    // (unless --fixed-dt says otherwise), so --frames N is the same stretch of game on every machine.
    const std::optional<double> frameSeconds = cl.fixedDt    ? cl.fixedDt
                                               : cl.headless ? std::optional<double>(targetFrameSeconds())
                                                             : std::nullopt;
    engine::Runtime runtime{engine::Runtime::Options{frameSeconds}};
    engine::Random::setSeed(cl.seed ? *cl.seed : std::random_device{}());
    auto dataDir = openDataFolder(cl);
    if (!dataDir) return engine::Result<RunEnd>::failure(dataDir.error());
    // A store that cannot be opened has said so; the game goes on with one in memory.
    (void)engine::Prefs::open(*dataDir);
    if (auto loaded = loadGame(cl); !loaded) return engine::Result<RunEnd>::failure(loaded.message());
    // A run that draws paints the interface's pictures on a helper while its window and GL come up;
    // a run that draws nothing needs none.
    std::future<content::ui::MadePictures> pictures;
    if (!cl.headless || cl.screenshot || plan.scriptScreenshots)
        pictures = std::async(std::launch::async, content::ui::makePictures);
    auto presentation = Presentation::open(runtime, cl, plan.scriptScreenshots);
    if (!presentation) return engine::Result<RunEnd>::failure(presentation.error());
    if (pictures.valid())
        if (auto installed =
                content::ui::installPictures(engine::ui::Interface::current().sprites(), pictures.get());
            !installed)
            engine::Log::error(installed.message());
    if (auto ready = prepareInput(cl, plan); !ready) return engine::Result<RunEnd>::failure(ready.message());
    runtime.startScene(plan.scene);
    playFrames(runtime, cl, **presentation);
    return engine::Result<RunEnd>::success(finishRun(runtime, **presentation));
}

// Scripts read the outcome from the exit code: a save that failed (logged during the run) is a
// failed run; a run ended by a signal, and saved, exits as killed by it.
int exitCodeOfRun(const RunEnd& end) {
    if (end.writeFailures > 0)
        return fail(ExitCode::FAILED, std::to_string(end.writeFailures) +
                                          " save file write(s) failed, see the log; progress may be lost");
    if (!end.shown) return fail(ExitCode::FAILED, end.shown.message());
    if (interruptedBy != 0) return exitCodeForSignal(interruptedBy);
    return exitCodeOf(ExitCode::OK);
}

} // namespace

int runGame(int argc, char** argv) {
    gameStarted = std::chrono::steady_clock::now();
    ParseOutcome parsed = parseCommandLine(argc, argv);
    if (!parsed.options) {
        if (!parsed.output.empty()) std::cout << parsed.output;
        if (!parsed.error.empty()) std::cerr << parsed.error << "\n";
        return exitCodeOf(parsed.exitCode);
    }
    const CommandLine& cl = *parsed.options;
    if (cl.dumpSave) return dumpSave(*cl.dumpSave);

    // Every argument is checked before anything touches the data folder.
    auto plan = planRun(cl);
    if (!plan) return fail(ExitCode::BAD_COMMAND_LINE, plan.error());

    // From here on Ctrl+C and SIGTERM end the run through the save at its end.
    InterruptHandlers interrupts;
    auto end = play(cl, *plan);
    if (!end) return fail(ExitCode::FAILED, end.error());
    if (cl.summaryJson) std::cout << end->summary.toJson() << std::endl;
    return exitCodeOfRun(*end);
}

} // namespace laneweaver
