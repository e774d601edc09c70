/*
 * Opens one OpenGL 3.3 core context, through an SDL window, SDL's offscreen driver or a
 * surfaceless EGL display, and keeps its size, swap interval and fullscreen state. create tries
 * these in turn on one device object, so a failed attempt has to leave the members as it found
 * them for the next. After a success the context is current, which reading the GL strings depends
 * on. Later calls act on the window only when it is a visible one; offscreen, the size is just a
 * pair of numbers. A generation number shared by all devices tells holders of GPU objects whether
 * their context is still the live one.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <link.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {
namespace {

// Number of the context that is live now; 0 means there is none, so a real context is never
// numbered 0.
std::uint64_t liveGeneration = 0;
// Only ever counts up, so a number is not used twice: the first context gets 1, and one made after
// its destruction gets 2, which an object remembered under 1 cannot match.
std::uint64_t lastGeneration = 0;

SDL_Window* sdlWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Mesa's loader opens the GL driver (swrast_dri.so for llvmpipe, iris_dri.so, ...) with dlopen and
// closes it again when the display goes at exit. The driver keeps some allocations for its whole
// life, reachable from its own globals; once it is unmapped they look leaked, and the leak checker of
// a sanitizer build ends every run that drew with a report it cannot even name (the library is
// gone). Keeping the drivers loaded until the process ends keeps those allocations reachable.
void keepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // The name can be null, and a string_view must not be built from a null pointer.
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // Both tests must hold: iris_dri.so inside a /dri/ folder is collected, while other
            // libraries in that folder or a driver kept elsewhere are passed over.
            if (name.find("/dri/") != std::string_view::npos && name.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            // Zero lets the walk go on to the next library; any other value would end it.
            return 0;
        },
        &drivers);
    // Outside the walk, which holds the loader's lock. NOLOAD: only what is loaded already.
    for (const std::string& driver : drivers)
        (void)dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

// Plain handles without a destructor: dropping an EglPart closes nothing, so whoever holds it must
// destroy the context and terminate the display.
struct RenderDevice::EglPart {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

std::uint64_t RenderDevice::contextGeneration() {
    return liveGeneration;
}

// Tries the window unless headless, then SDL offscreen, then surfaceless EGL if allowed. A window
// that fails ends the call unless headlessFallback is set. The errors of all attempts are joined
// with "; ", so the final message lists each one in the order tried.
Result<std::unique_ptr<RenderDevice>> RenderDevice::create(const Options& options) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->_vSyncCount = options.vSyncCount;
    std::string tried;
    // Starts as a failure so that a headless run, which skips the window, falls into the offscreen
    // branch below.
    Status opened = Status::failure("");
    if (!options.headless) {
        opened = device->openSdl(options, false, {});
        if (!opened) {
            tried = opened.error();
            if (!options.headlessFallback)
                return Result<std::unique_ptr<RenderDevice>>::failure(
                    fmt::format("Cannot open a window: {}", tried));
            Log::warning(fmt::format("Cannot open a window ({}); rendering offscreen", tried));
        }
    }
    if (!opened) {
        std::string driver = options.offscreenDriver.empty() ? "offscreen" : options.offscreenDriver;
        opened = device->openSdl(options, true, driver);
        if (!opened) {
            tried += (tried.empty() ? "" : "; ") + opened.error();
            if (options.allowSurfacelessEgl) {
                opened = device->openSurfacelessEgl(options);
                if (!opened) tried += "; " + opened.error();
            }
        }
    }
    if (!opened)
        return Result<std::unique_ptr<RenderDevice>>::failure(
            fmt::format("No OpenGL 3.3 context could be made: {}", tried));
    // Numbered only once a context exists, so failed attempts use up no number.
    liveGeneration = ++lastGeneration;
    device->_glDescription =
        fmt::format("{} / {} / {}", reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // The options hold the size asked for, but a window's drawing area can differ: on a high-DPI
    // screen with scale 2, a 1280 x 720 window has 2560 x 1440 pixels.
    device->refreshSize();
    return Result<std::unique_ptr<RenderDevice>>::success(std::move(device));
}

// Makes the video subsystem, window and context in that order and stores them in the members only
// when all have succeeded. Each failing step undoes what was done before it, so create may call
// this again with another driver on the same device.
Status RenderDevice::openSdl(const Options& options, bool offscreen, std::string driver) {
    // Over SDL_VIDEODRIVER too: a run asked to be headless never opens a real window.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied before the hint is reset, since later SDL calls may replace the error text.
        std::string err = SDL_GetError();
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return Status::failure(
            fmt::format("SDL video driver '{}' failed: {}", offscreen ? driver : "default", err));
    }
    // Notes that the destructor owes SDL a quit; fail clears it again after quitting, so the
    // subsystem is not quit twice.
    _sdlVideo = true;
    // SDL_VIDEODRIVER=offscreen in the environment makes every window an offscreen one.
    const char* current = SDL_GetCurrentVideoDriver();
    // From here on the local flag decides everything: hidden window, no fullscreen, no swap
    // interval and the backend's name.
    if (current && std::string_view(current) == "offscreen") offscreen = true;
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into its own framebuffers
    Uint32 flags =
        SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (options.fullscreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    // Builds the message first, because the driver's name is gone once the video subsystem has
    // quit. The window is captured by reference and may be null here.
    auto fail = [&](const char* what) {
        std::string err =
            fmt::format("{} ({} driver): {}", what,
                        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _sdlVideo = false;
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return Status::failure(err);
    };
    if (!window) return fail("SDL could not create a window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return fail("SDL could not create an OpenGL 3.3 core context");
    // epoxy gives the version as major times ten plus minor, so 3.3 is 33 and 4.6 is 46.
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(context);
        return fail("the OpenGL context is older than 3.3");
    }
    // Has to follow context creation: by then the driver library is loaded and the walk can find
    // it.
    keepGlDriversLoaded();
    _window = window;
    _sdlContext = context;
    _offscreen = offscreen;
    _fullscreen = options.fullscreen && !offscreen;
    _backend = offscreen ? "sdl-offscreen" : "window";
    _width = options.width;
    _height = options.height;
    // Comes after the members are set, as setVSyncCount returns early while there is no window.
    if (!offscreen) setVSyncCount(_vSyncCount);
    return Status::success();
}

// Needs neither a window system nor SDL. The handles stay in a local EglPart until everything has
// worked, so a failure leaves the device without an EGL context.
Status RenderDevice::openSurfacelessEgl(const Options& options) {
    // Asking with no display queries EGL's client extensions, which is where platform support is
    // listed before any display exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return Status::failure("EGL has no surfaceless platform");
    auto egl = std::make_unique<EglPart>();
    egl->display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, &major, &minor))
        return Status::failure(fmt::format("EGL surfaceless display failed (error 0x{:x})", eglGetError()));
    // For the steps after eglInitialize: the display is open by then and has to be terminated by
    // hand, because EglPart does not do it.
    auto fail = [&](const char* what) {
        std::string err = fmt::format("{} (EGL error 0x{:x})", what, eglGetError());
        eglTerminate(egl->display);
        return Status::failure(err);
    };
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL cannot bind OpenGL");
    // The context draws into framebuffer objects only, so any configuration that renders OpenGL will
    // do; without one, a context without configuration (EGL_KHR_no_config_context).
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                    EGL_NONE};
    EGLConfig config = EGL_NO_CONFIG_KHR;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well as the
    // result.
    if (!eglChooseConfig(egl->display, configAttribs, &config, 1, &count) || count < 1) {
        if (!epoxy_has_egl_extension(egl->display, "EGL_KHR_no_config_context"))
            return fail("EGL has no OpenGL configuration");
        config = EGL_NO_CONFIG_KHR;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    egl->context = eglCreateContext(egl->display, config, EGL_NO_CONTEXT, contextAttribs);
    if (egl->context == EGL_NO_CONTEXT) return fail("EGL could not create an OpenGL 3.3 core context");
    if (!eglMakeCurrent(egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl->context)) {
        eglDestroyContext(egl->display, egl->context);
        return fail("EGL could not make the surfaceless context current");
    }
    keepGlDriversLoaded();
    // The device owns the display and context from this point, and its destructor releases them.
    _egl = std::move(egl);
    _offscreen = true;
    _backend = "egl-surfaceless";
    _width = options.width;
    _height = options.height;
    return Status::success();
}

// Also runs for a device whose create failed, so each part is released only if it was made. The
// context goes before its window, and the window before the video subsystem.
RenderDevice::~RenderDevice() {
    // Cleared before the context is deleted, so that anything asking from now on finds no live
    // context.
    if (_sdlContext || _egl) liveGeneration = 0;
    if (_sdlContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_sdlContext));
    if (_window) SDL_DestroyWindow(sdlWindow(_window));
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Lifts the override set for the offscreen driver, so a device made later in this process
        // can open a real window.
        if (_offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (_egl) {
        // EGL puts off destroying a context while it is current, so it is released from the thread
        // first.
        eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_egl->display, _egl->context);
        eglTerminate(_egl->display);
    }
}

// Reads the drawable's pixels, not the window's units. A zero width or height is ignored and the
// last good size stays.
void RenderDevice::refreshSize() {
    if (_window && !_offscreen) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(sdlWindow(_window), &w, &h);
        if (w > 0 && h > 0) {
            _width = w;
            _height = h;
        }
    }
}

// Sizes below 1 become 1. A window is asked to resize and then read back, since the system may not
// grant the exact size; offscreen the numbers are simply taken over.
void RenderDevice::setSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (_window && !_offscreen) {
        SDL_SetWindowSize(sdlWindow(_window), width, height);
        refreshSize();
    } else {
        _width = width;
        _height = height;
    }
}

// The count is remembered even without a window, but SDL is only told on or off: counts 1 and 2
// both give interval 1, while 0 and negative ones give 0.
void RenderDevice::setVSyncCount(int count) {
    _vSyncCount = std::max(count, 0);
    if (!_window || _offscreen) return;
    int interval = _vSyncCount > 0 ? 1 : 0;
    if (SDL_GL_SetSwapInterval(interval) != 0)
        Log::warning(
            fmt::format("Vertical sync {} could not be set: {}", interval ? "on" : "off", SDL_GetError()));
}

// The flag changes only after SDL agrees, so when a switch fails the next toggle tries the same
// direction again.
void RenderDevice::setFullscreen(bool fullscreen) {
    if (!_window || _offscreen) return;
    if (SDL_SetWindowFullscreen(sdlWindow(_window), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(
            fmt::format("Fullscreen could not be {}: {}", fullscreen ? "entered" : "left", SDL_GetError()));
        return;
    }
    _fullscreen = fullscreen;
    refreshSize();
}

bool RenderDevice::processEvent(const SDL_Event& event) {
    if (!_window || _offscreen) return false;
    // Events of other windows are left alone. SDL may send both kinds for one resize; reading the
    // size twice does no harm.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(sdlWindow(_window)) &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        refreshSize();
        return true;
    }
    // Repeats are ignored, otherwise holding the key down would flip the mode back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        toggleFullscreen();
        return true;
    }
    return false;
}

void RenderDevice::present() {
    if (_window && !_offscreen) SDL_GL_SwapWindow(sdlWindow(_window));
}

// Binds whichever context this device has; SDL's needs its window, the EGL one has no surface to
// bind.
void RenderDevice::makeCurrent() {
    if (_sdlContext)
        SDL_GL_MakeCurrent(sdlWindow(_window), static_cast<SDL_GLContext>(_sdlContext));
    else if (_egl)
        eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _egl->context);
}

} // namespace engine::render
