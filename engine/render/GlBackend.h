#pragma once
// The Rendering service's GL backend: a RenderDevice (window or offscreen) and its Renderer.
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine::render {

class GlBackend final : public RenderBackend {
  public:
    // Fails when no context can be made or a shader does not compile; the message says why.
    static Result<std::unique_ptr<GlBackend>> create(const RenderDevice::Options& options);

    const char* name() const override { return "gl"; }
    int width() const override { return _device->width(); }
    int height() const override { return _device->height(); }
    void draw(const FrameList& frame) override { _renderer->render(frame); }
    Result<Image> capture(const FrameList& frame, int sizeFactor) override;
    void setQualityLevel(int index, bool applyExpensiveChanges) override {
        _renderer->setQualityLevel(index, applyExpensiveChanges);
    }
    QualitySettings quality() const override { return _renderer->quality(); }
    void setVSyncCount(int count) override { _device->setVSyncCount(count); }
    void setFullscreen(bool on) override { _device->setFullscreen(on); }
    bool fullscreen() const override { return _device->fullscreen(); }
    bool processEvent(const SDL_Event& event) override { return _device->processEvent(event); }

    RenderDevice& device() { return *_device; }
    Renderer& renderer() { return *_renderer; }

  private:
    GlBackend() = default;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine::render
