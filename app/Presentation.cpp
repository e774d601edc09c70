#include "app/Presentation.h"

#include "game/Laneweaver/WindowMode.h"

#include "engine/audio/Audio.h"
#include "engine/core/Ending.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Quality.h"
#include "engine/render/Rendering.h"

#include <SDL.h>

namespace laneweaver {

using engine::Result;
using engine::Status;

Result<std::unique_ptr<Presentation>> Presentation::open(engine::Runtime& runtime, const CommandLine& cl,
                                                         bool scriptScreenshots) {
    auto p = std::unique_ptr<Presentation>(new Presentation());
    p->_runtime = &runtime;
    p->_screenshot = cl.screenshot;
    p->_frames = cl.frames;
    auto& rendering = runtime.service<engine::render::Rendering>();
    auto& input = runtime.service<engine::Input>();

    if (!cl.headless || cl.screenshot || scriptScreenshots) {
        engine::render::RenderDevice::Options options;
        options.headless = cl.headless;
        options.width = cl.width;
        options.height = cl.height;
        // The window mode the player chose last (the settings or F11).
        options.fullscreen = !cl.headless && Laneweaver::WindowMode::stored();
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) {
            const std::string why =
                cl.headless ? "cannot render the screenshot: " : "cannot open the game window: ";
            return Result<std::unique_ptr<Presentation>>::failure(why + backend.error());
        }
        const std::string gl = (*backend)->device().glDescription();
        if (!cl.headless && engine::render::isSoftwareRenderer(gl) &&
            engine::Application::qualityLevel() > engine::render::SOFTWARE_RENDERER_QUALITY) {
            engine::Log::info("Software OpenGL (" + gl + "): the window starts at quality level " +
                              std::to_string(engine::render::SOFTWARE_RENDERER_QUALITY) +
                              " to keep the frame rate");
            engine::Application::setQualityLevel(engine::render::SOFTWARE_RENDERER_QUALITY, true);
        }
        rendering.setBackend(std::move(*backend));
        // A headless run draws only the frames its pictures show: the last one for --screenshot,
        // and those the input script captures.
        if (cl.headless) rendering.setDrawing(engine::render::Rendering::DRAWING::WHEN_ASKED);
        // Without its font the interface has no words: a run that draws stops here, saying which
        // file is missing and which package provides it.
        if (auto folder = engine::Application::getEnvironmentVariable(kFontFolderVariable))
            rendering.setFontFolder(*folder);
        if (Status fonts = rendering.loadFonts(); !fonts)
            return Result<std::unique_ptr<Presentation>>::failure("cannot show the interface's texts: " +
                                                                  fonts.message());
    } else {
        // A headless run without pictures: nothing is ever drawn.
        rendering.setDrawing(engine::render::Rendering::DRAWING::NEVER);
    }
    // A headless run makes a sound only to record it: without --audio-out it opens no device and
    // no clip is made. A window goes straight to the speakers.
    if (!runtime.findService<engine::Audio>()) {
        using OUTPUT = engine::Audio::OUTPUT;
        const OUTPUT start = !cl.headless  ? OUTPUT::SPEAKERS
                             : cl.audioOut ? OUTPUT::SILENT_MIX
                                           : OUTPUT::NONE;
        runtime.installService(std::make_unique<engine::Audio>(start));
    } else if (cl.headless && !cl.audioOut) {
        runtime.service<engine::Audio>().closeDevice();
    }
    auto& audio = runtime.service<engine::Audio>();
    const auto& backend = rendering.backend();
    input.state().setScreenSize({float(backend.width()), float(backend.height())});

    if (!cl.headless) {
        // Without a sound device the game plays on silently; openSpeakers has said why.
        (void)audio.openSpeakers();
        input.setRawEventObserver([&rendering](const SDL_Event& e) { rendering.processEvent(e); });
        // After a change of the window mode the pointer maps to the new drawing area at once (the
        // interface lays itself out for it every frame), and the mode is kept for the next start.
        rendering.setWindowModeObserver([&input, &rendering](bool fullscreen) {
            input.state().setScreenSize(
                {float(rendering.backend().width()), float(rendering.backend().height())});
            Laneweaver::WindowMode::remember(fullscreen);
        });
        Presentation* self = p.get();
        input.setWindowEventHandler([self, &input, &rendering](const engine::WindowEvent& e) {
            switch (e.kind) {
            case engine::WindowEvent::Kind::RESIZED:
                input.state().setScreenSize(
                    {float(rendering.backend().width()), float(rendering.backend().height())});
                break;
            case engine::WindowEvent::Kind::FOCUS_LOST:
            case engine::WindowEvent::Kind::MINIMIZED:
                self->onFocus(false);
                break;
            case engine::WindowEvent::Kind::FOCUS_GAINED:
            case engine::WindowEvent::Kind::RESTORED:
                self->onFocus(true);
                break;
            default:
                break;
            }
        });
    }
    if (cl.audioOut) {
        if (Status s = audio.startRecording(*cl.audioOut); !s)
            return Result<std::unique_ptr<Presentation>>::failure("cannot record the sound: " + s.message());
        p->_recordingSound = true;
    }
    input.scriptHooks().screenshot = [&rendering](std::string_view file) {
        rendering.captureScreenshot(std::filesystem::path(file));
    };
    return Result<std::unique_ptr<Presentation>>::success(std::move(p));
}

Presentation::~Presentation() = default;

// A window in the background holds the game: its clock stands still and its sound pauses, as a
// desktop player expects; both come back as they were. The game hears of the loss first, so a race
// opens its pause menu (a time scale of 0), and that is what comes back.
void Presentation::onFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    auto& audio = _runtime->service<engine::Audio>();
    if (!focused) {
        engine::Application::setFocus(false);
        _timeScaleBeforeFocusLoss = engine::Time::timeScale();
        engine::Time::setTimeScale(0.0f);
        audio.pauseAll(true);
    } else {
        engine::Time::setTimeScale(_timeScaleBeforeFocusLoss);
        audio.pauseAll(false);
        engine::Application::setFocus(true);
    }
}

void Presentation::beforeFrame(std::int64_t frame) {
    if (_screenshot && _frames && frame == *_frames - 1)
        _runtime->service<engine::render::Rendering>().drawNextFrame();
}

Status Presentation::finish() {
    Status result = Status::success();
    auto& rendering = _runtime->service<engine::render::Rendering>();
    if (_screenshot && engine::ending::requested() && rendering.framesSinceDrawn() > 0) {
        // Ended by a signal before its picture was drawn: a game that is ending draws no more, and
        // its exit code says it was ended.
        engine::Log::info("No screenshot: the run was ended before its last frame");
    } else if (_screenshot) {
        // The run ended before the frame asked to be drawn (a quit): draw its state now.
        if (rendering.framesSinceDrawn() > 0) rendering.drawNow();
        if (Status s = rendering.saveLastFrame(*_screenshot); !s)
            result = Status::failure("cannot write the screenshot: " + s.message());
    }
    if (_recordingSound) {
        if (Status s = _runtime->service<engine::Audio>().stopRecording(); !s && result)
            result = Status::failure("cannot finish the sound recording: " + s.message());
        _recordingSound = false;
    }
    return result;
}

} // namespace laneweaver
