/*
 * Pairs a device with the renderer made from it. Creation stops at the first step that fails and
 * passes its error on, so a backend handed to a caller holds both.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>

namespace engine::render {

Result<std::unique_ptr<GlBackend>> GlBackend::create(const RenderDevice::Options& options) {
    auto device = RenderDevice::create(options);
    if (!device) return Result<std::unique_ptr<GlBackend>>::failure(device.error());
    auto renderer = Renderer::create(**device);
    if (!renderer) return Result<std::unique_ptr<GlBackend>>::failure(renderer.error());
    std::unique_ptr<GlBackend> backend(new GlBackend());
    // Members are destroyed in reverse order of declaration, so the renderer goes before the
    // device.
    backend->_device = std::move(device.value());
    backend->_renderer = std::move(renderer.value());
    return Result<std::unique_ptr<GlBackend>>::success(std::move(backend));
}

Result<Image> GlBackend::capture(const FrameList& frame, int sizeFactor) {
    // Zero and negative factors count as 1, where `frame` is not used.
    sizeFactor = std::max(sizeFactor, 1);
    if (sizeFactor == 1) return _renderer->readFrame();
    return _renderer->renderImage(frame, _device->width() * sizeFactor, _device->height() * sizeFactor);
}

} // namespace engine::render
