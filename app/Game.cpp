#include "app/Game.h"

#include "app/CommandLine.h"
#include "app/Presentation.h"
#include "app/Summary.h"
#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/ui/UiPictures.h"
#include "engine/core/Log.h"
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
#include "game/KestrowUtility/SaveDump.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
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

// Releases the data folder's lock and closes the preference store however the run ends.
struct DataFolderSession {
    ~DataFolderSession() {
        engine::Prefs::close();
        engine::Application::unlockDataDir();
    }
};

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

    // Every argument is checked before anything touches the data folder.
    content::registerScenes();
    const std::string scene = cl.scene.empty() ? content::firstScene() : cl.scene;
    if (!engine::SceneManager::hasScene(scene)) {
        std::cerr << "laneweaver: unknown scene '" << scene << "' (known scenes: " << knownScenes() << ")\n";
        return 2;
    }

    std::optional<engine::InputScript> script;
    if (cl.inputScript) {
        auto loaded = engine::loadInputScript(*cl.inputScript);
        if (!loaded) {
            std::cerr << "laneweaver: " << loaded.error() << "\n";
            return 2;
        }
        script = std::move(*loaded);
    }

    // From here on Ctrl+C and SIGTERM end the run through the save at its end.
    InterruptHandlers interrupts;
    engine::Random::setSeed(cl.seed ? *cl.seed : std::random_device{}());
    const std::filesystem::path dataDir = cl.dataDir ? *cl.dataDir : engine::Application::defaultDataDir();
    if (auto status = engine::Application::setDataDir(dataDir); !status) {
        std::cerr << "laneweaver: " << status.message() << "\n";
        return 1;
    }
    DataFolderSession session;
    if (auto status = engine::Application::lockDataDir(); !status) {
        std::cerr << "laneweaver: " << status.message() << "\n";
        return 1;
    }

    using Assets::Source::DataControl::Base::PersistentFile;
    const int writeFailuresBefore = PersistentFile::writeFailures();
    // A store that cannot be opened has said so; the game goes on with one in memory.
    (void)engine::Prefs::open(dataDir);
    std::optional<RunSummary> summary;
    engine::Status shown = engine::Status::success();
    {
        // A headless run has no clock to keep up with: its frames last the game's target frame time
        // (unless --fixed-dt says otherwise), so --frames N is the same stretch of game on every machine.
        const std::optional<double> frameSeconds = cl.fixedDt    ? cl.fixedDt
                                                   : cl.headless ? std::optional<double>(targetFrameSeconds())
                                                                 : std::nullopt;
        engine::Runtime runtime{engine::Runtime::Options{frameSeconds}};
        content::createTemplates();
        if (auto pictures = content::ui::installPictures(engine::ui::Interface::current().sprites());
            !pictures)
            engine::Log::error(pictures.message());
        if (auto status = content::loadContainerAssets(content::contentDataDir()); !status) {
            std::cerr << "laneweaver: the game's data is broken and the game cannot start:\n  "
                      << status.message() << "\n";
            return 1;
        }
        // The interface's texts, read on first use.
        engine::localization::service().setSource(content::contentDataDir() / "localization.json");
        applyRaceChoice(cl);
        content::raceSceneOptions().autopilot = cl.autopilot;
        const bool scriptScreenshots =
            script && std::any_of(script->commands.begin(), script->commands.end(), [](const auto& c) {
                return c.kind == engine::ScriptCommand::Kind::SCREENSHOT;
            });
        auto presentation = Presentation::open(runtime, cl, scriptScreenshots);
        if (!presentation) {
            std::cerr << "laneweaver: " << presentation.error() << "\n";
            return 1;
        }
        engine::Input& input = engine::Input::current();
        // A headless run answers to its script alone, whatever pads lie on the desk.
        if (cl.headless) input.setDeviceInput(false);
        if (script) input.playScript(std::move(*script));
        if (cl.recordInput)
            if (auto status = input.recordTo(*cl.recordInput); !status) {
                std::cerr << "laneweaver: " << status.message() << "\n";
                return 1;
            }
        runtime.startScene(scene);
        for (std::int64_t frame = 0; !cl.frames || frame < *cl.frames; ++frame) {
            if (interruptedBy != 0 || engine::Application::quitRequested()) break;
            auto frameStart = std::chrono::steady_clock::now();
            runtime.step();
            if (input.quitRequested() || input.closeRequested()) break;
            if (!cl.headless) pace(frameStart);
        }
        if (input.recording())
            if (auto status = input.finishRecording(); !status) engine::Log::error(status.message());
        if (interruptedBy != 0)
            engine::Log::info(std::string("Ended by ") + (interruptedBy == SIGINT ? "Ctrl+C" : "SIGTERM") +
                              "; saving.");
        shown = (*presentation)->finish();
        summary = RunSummary::capture();
        runtime.shutdown(); // the data master saves here
        summary->captureProfileAndPrefs();
    }
    if (cl.summaryJson) std::cout << summary->toJson() << std::endl;

    // Scripts read the outcome from the exit code: a save that failed (logged above) is a failed
    // run; a run ended by a signal, and saved, exits as killed by it.
    if (const int failed = PersistentFile::writeFailures() - writeFailuresBefore; failed > 0) {
        std::cerr << "laneweaver: " << failed
                  << " save file write(s) failed, see the log; progress may be lost\n";
        return 1;
    }
    if (!shown) {
        std::cerr << "laneweaver: " << shown.message() << "\n";
        return 1;
    }
    if (interruptedBy != 0) return 128 + interruptedBy;
    return 0;
}

} // namespace laneweaver
