#pragma once
// The runtime's rendering service. Scene components (MeshRenderer, Camera, LineRenderer,
// ParticleSystem, TextMesh, RenderSettings) join it in onEnable and leave in onDisable; at the
// frame's render step it fills one FrameList from them (3D first, then what the interface layers
// add) and hands it to its backend; at the end of the frame it writes the screen captures asked for.
// The default backend draws nothing (headless runs and tests); the app installs a GlBackend.
//
// Which frames are drawn (setDrawing): every frame (a window, tests), only the frames a picture is
// asked for (a headless screenshot run: captures and drawNextFrame(); the frames in between still
// advance what builds up from frame to frame, such as particles in flight and the controls' colour
// fades, so the picture is the one every frame drawn would give), or none at all (a headless run
// without pictures: nothing is filled, and visual-only work elsewhere may ask drawsPictures()).
//
//     auto& rendering = engine::Runtime::current().service<engine::render::Rendering>();
#include "engine/core/Service.h"
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Camera;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class TextMesh;
class RenderSettings;

// Something that adds to every frame after the 3D part, such as the interface's canvases.
class FrameContributor {
  public:
    virtual ~FrameContributor() = default;
    virtual void contribute(FrameList& frame, const RenderBackend& backend) = 0;
    // A frame that is not drawn: advance what builds up from frame to frame without drawing it.
    virtual void advanceUndrawn() {}
};

class Rendering final : public Service {
  public:
    static constexpr ServiceOrder order{
        {Phase::RENDER, Phase::END_OF_FRAME, Phase::SCENE_UNLOADED, Phase::SHUTDOWN}, 200};
    enum class DRAWING { EVERY_FRAME, WHEN_ASKED, NEVER };

    Rendering();
    ~Rendering() override;

    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *_backend; }
    // The input service hands window events on here (resizes, F11); true when they were used.
    bool processEvent(const SDL_Event& event);
    // The fullscreen setting (F11 toggles it too).
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return _backend->fullscreen(); }
    // Called after every change of the window mode (the setting or F11) with the new mode, once the
    // drawing area has its new size, so the owner can lay the interface out for it and keep the mode.
    void setWindowModeObserver(std::function<void(bool fullscreen)> observer) {
        _windowModeObserver = std::move(observer);
    }
    const RenderBackend& backend() const { return *_backend; }

    void setDrawing(DRAWING drawing) { _drawing = drawing; }
    DRAWING drawing() const { return _drawing; }
    // Whether this run shows or saves any picture at all; false only for DRAWING::NEVER.
    bool drawsPictures() const { return _drawing != DRAWING::NEVER; }
    // WHEN_ASKED: the next render step draws (a frame whose picture is wanted).
    void drawNextFrame() { _drawRequested = true; }
    // Frames since the last drawn one (0 when the last render step drew).
    std::int64_t framesSinceDrawn() const { return _framesSinceDrawn; }
    // Fills and draws the frame now, outside the frame's render step (a picture wanted after a
    // frame that was not drawn).
    void drawNow();

    // Asks for a PNG of the next drawn frame at `sizeFactor` times the screen size, written at the
    // end of that frame. The folder must exist; failures are logged with the path.
    void captureScreenshot(std::filesystem::path path, int sizeFactor = 1);
    std::size_t pendingCaptures() const { return _captures.size(); }
    // Writes the picture of the frame drawn last, as it was shown, at once (the app's --screenshot
    // after its last frame). Fails with the reason when nothing was drawn or the file cannot be written.
    Status saveLastFrame(const std::filesystem::path& path);

    // The camera that draws: the first enabled camera tagged "MainCamera", else the first enabled
    // camera; nullptr when there is none.
    Camera* mainCamera() const;
    // The environment of the scene: the last enabled RenderSettings, else the defaults.
    const Environment& environment() const;
    // DejaVu Sans, loaded on first use; nullptr (error logged once) when the files are missing.
    const FontSet* fonts();
    // The folder DejaVu Sans is read from (kDejaVuFolder unless set); set it before the first text.
    void setFontFolder(std::filesystem::path folder) { _fontFolder = std::move(folder); }
    const std::filesystem::path& fontFolder() const { return _fontFolder; }
    // Loads the fonts now, if not tried yet; fails with the message naming the missing file and the
    // package that provides it (then fonts() is nullptr and nothing more is logged).
    Status loadFonts();
    // The frame filled at the last render step.
    const FrameList& frame() const { return _frame; }

    // Membership (the components call these from onEnable / onDisable).
    void add(MeshRenderer& r) { _meshes.add(r); }
    void remove(MeshRenderer& r) { _meshes.remove(r); }
    void add(Camera& c) { _cameras.add(c); }
    void remove(Camera& c) { _cameras.remove(c); }
    void add(LineRenderer& l) { _lines.add(l); }
    void remove(LineRenderer& l) { _lines.remove(l); }
    void add(ParticleSystem& p) { _particles.add(p); }
    void remove(ParticleSystem& p) { _particles.remove(p); }
    void add(TextMesh& t) { _texts.add(t); }
    void remove(TextMesh& t) { _texts.remove(t); }
    void add(RenderSettings& s) { _settings.add(s); }
    void remove(RenderSettings& s) { _settings.remove(s); }
    void add(FrameContributor& c) { _contributors.add(c); }
    void remove(FrameContributor& c) { _contributors.remove(c); }

    void render() override;
    void endOfFrame() override;
    void sceneUnloaded() override;
    void shutdown() override;

  private:
    void applyFrameSettings();
    void fillFrame();
    void advanceUndrawn();
    bool capturesWaiting() const;

    std::unique_ptr<RenderBackend> _backend;
    Members<MeshRenderer> _meshes;
    Members<Camera> _cameras;
    Members<LineRenderer> _lines;
    Members<ParticleSystem> _particles;
    Members<TextMesh> _texts;
    Members<RenderSettings> _settings;
    Members<FrameContributor> _contributors;
    FrameList _frame;
    Environment _defaultEnvironment;
    FontSet _fonts;
    bool _fontsTried = false;
    std::string _fontError;
    std::filesystem::path _fontFolder = kDejaVuFolder;
    std::function<void(bool)> _windowModeObserver;
    int _seenQualityChanges = -1;
    int _seenVSync = -1;
    DRAWING _drawing = DRAWING::EVERY_FRAME;
    bool _drawRequested = false;
    std::int64_t _framesSinceDrawn = 0;

    struct Capture {
        std::filesystem::path path;
        int sizeFactor;
        bool taken = false;
        Image image;
        std::string error;
    };
    std::vector<Capture> _captures;
};

} // namespace engine::render
