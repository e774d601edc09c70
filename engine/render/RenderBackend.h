#pragma once
// What the Rendering service draws through: the GL renderer (GlBackend) or nothing at all
// (NullBackend, for headless runs and tests without GL).
#include "engine/core/Result.h"
#include "engine/render/FrameList.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

union SDL_Event;

namespace engine::render {

class GlyphAtlas;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // Size of the picture in pixels (the interface's coordinates).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void draw(const FrameList& frame) = 0;
    // The picture of `frame` (just drawn) at `sizeFactor` times the size.
    virtual Result<Image> capture(const FrameList& frame, int sizeFactor) = 0;
    virtual void setQualityLevel(int index, bool applyExpensiveChanges) = 0;
    virtual QualitySettings quality() const = 0;
    virtual void setVSyncCount(int) {}
    virtual void setFullscreen(bool) {}
    virtual bool fullscreen() const { return false; }
    // Window events (size changes, F11 for fullscreen); true when the backend used the event.
    virtual bool processEvent(const SDL_Event&) { return false; }
};

class NullBackend final : public RenderBackend {
  public:
    NullBackend(int width = 1280, int height = 720) : _width(width), _height(height) {}
    const char* name() const override { return "null"; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    void draw(const FrameList&) override { ++_frames; }
    Result<Image> capture(const FrameList&, int) override {
        return Result<Image>::failure("nothing is rendered in this run (no GL renderer)");
    }
    void setQualityLevel(int index, bool) override { _quality = qualitySettings(index); }
    QualitySettings quality() const override { return _quality; }
    int framesDrawn() const { return _frames; }

  private:
    int _width, _height;
    int _frames = 0;
    QualitySettings _quality = qualitySettings(5);
};

} // namespace engine::render
