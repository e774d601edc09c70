#pragma once
// The window and its OpenGL 3.3 core context, or an offscreen context for runs without a display.
//
// Windowed: an SDL2 window (resizable; fullscreen on request or with F11 through processEvent).
// Headless: SDL's "offscreen" video driver (EGL underneath), and if that fails Mesa's surfaceless
// EGL platform directly. Either way the renderer draws into its own framebuffers, so headless frames
// are the same frames. When no context at all can be made, create() fails with a message that says
// what was tried; nothing aborts.
#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;

namespace engine::render {

class RenderDevice {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Laneweaver";
        bool headless = false;
        // When the window cannot be opened, go on with an offscreen context instead of failing.
        bool headlessFallback = false;
        bool fullscreen = false;
        int vSyncCount = 1; // 0 = off
        // SDL video driver for headless runs ("offscreen" when empty); tests name a missing one.
        std::string offscreenDriver;
        bool allowSurfacelessEgl = true;
    };
    static Result<std::unique_ptr<RenderDevice>> create(const Options& options);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool headless() const { return _window == nullptr || _offscreen; }
    // Pixels of the drawing area.
    int width() const { return _width; }
    int height() const { return _height; }
    // Headless: sets the size of the frames; windowed: resizes the window.
    void setSize(int width, int height);
    // Where the context came from: "window", "sdl-offscreen" or "egl-surfaceless".
    const std::string& backend() const { return _backend; }
    // The GL vendor and renderer strings.
    const std::string& glDescription() const { return _glDescription; }
    // True when the framebuffer 0 can be drawn to (not so for surfaceless EGL).
    bool hasDefaultFramebuffer() const { return _backend != "egl-surfaceless"; }

    void setVSyncCount(int count);
    int vSyncCount() const { return _vSyncCount; }
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return _fullscreen; }
    void toggleFullscreen() { setFullscreen(!_fullscreen); }

    // Window events: size changes and F11 (fullscreen). True when the event was the device's.
    bool processEvent(const SDL_Event& event);
    // Shows the frame (windowed); nothing headless.
    void present();
    void makeCurrent();
    // A number for the live context (0 when none): GPU copies made under another context are
    // neither used nor deleted (their names may belong to someone else by now).
    static std::uint64_t contextGeneration();

  private:
    RenderDevice() = default;
    Status openSdl(const Options& options, bool offscreen, std::string driver);
    Status openSurfacelessEgl(const Options& options);
    void refreshSize();

    struct EglPart;
    void* _window = nullptr; // SDL_Window
    void* _sdlContext = nullptr;
    std::unique_ptr<EglPart> _egl;
    bool _sdlVideo = false;
    bool _offscreen = false;
    bool _fullscreen = false;
    int _vSyncCount = 1;
    int _width = 0, _height = 0;
    std::string _backend;
    std::string _glDescription;
};

} // namespace engine::render
