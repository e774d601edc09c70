#pragma once
// The forward renderer: draws a FrameList through OpenGL 3.3 core.
//
// A frame: the sky gradient; opaque meshes (skipped when outside the view or past the draw
// distance, sorted by shader, material and mesh, repeats of a mesh drawn instanced); ground
// shadows; transparent meshes; lines; 3D texts; particles; then the interface in pixels on top.
// The 3D picture is drawn at the quality's render scale (with multisampling if set) and scaled
// to the window; the interface is drawn at full size. Nothing is allocated per frame once the
// lists have reached their working size.
#include "engine/core/Result.h"
#include "engine/render/FrameList.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine::render {

class RenderDevice;
class GlyphAtlas;
namespace gl {
struct RendererState;
}

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int visibleItems = 0;
    int culledItems = 0;
    int instancedBatches = 0; // mesh draws that covered more than one item
};

class Renderer {
  public:
    // Compiles the shaders; a shader that fails gives an error (its compiler text is logged).
    static Result<std::unique_ptr<Renderer>> create(RenderDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame at the device's size and shows it (windowed).
    void render(const FrameList& frame);
    // Waits until the GPU (or software rasteriser) has finished the frames drawn so far.
    void finish();
    // The last frame's picture (RGBA, rows from the top, opaque).
    Result<Image> readFrame();
    // Draws `frame` again at `width` x `height` (the interface scaled with it) and returns the picture.
    Result<Image> renderImage(const FrameList& frame, int width, int height);

    // Quality index 0..5. Render scale and multisampling re-create the frame buffers: at once when
    // `applyExpensiveChanges`, otherwise the next time they are made (a resize).
    void setQualityLevel(int index, bool applyExpensiveChanges = true);
    const QualitySettings& quality() const;
    // The render scale and samples the frame buffers have now (they lag quality() after a cheap change).
    float activeRenderScale() const;
    int activeSamples() const;
    const RenderStats& stats() const;
    GlyphAtlas& glyphAtlas();
    RenderDevice& device() { return _device; }

  private:
    explicit Renderer(RenderDevice& device);
    void draw(const FrameList& frame, int width, int height, bool capture);
    RenderDevice& _device;
    std::unique_ptr<gl::RendererState> _state;
};

} // namespace engine::render
