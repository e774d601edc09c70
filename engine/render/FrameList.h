#pragma once
// Everything one frame draws, filled by the caller (the Rendering service, a test, a benchmark)
// and handed to a renderer. Lists are cleared with clear() and keep their capacity, so a steady
// frame allocates nothing. Pointers and views must stay valid until the renderer has drawn it.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RichText.h"
#include "engine/render/UiTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine::render {

class Font;
struct FontSet;
class UiAtlas;

struct CameraView {
    glm::mat4 view{1.0f};       // world (our axes) to OpenGL eye space
    glm::mat4 projection{1.0f}; // OpenGL-style
    glm::vec3 position{0.0f};
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    // A camera at `position` with `rotation`, a vertical field of view in degrees and clipping planes.
    static CameraView perspective(glm::vec3 position, const glm::quat& rotation, float fovDegrees,
                                  float aspect, float nearPlane, float farPlane);
};

struct Environment {
    glm::vec3 sunDirection{0.4f, -0.64f, 0.65f}; // the way the light travels (our axes)
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};
    glm::vec3 ambient{0.35f, 0.35f, 0.38f};
    bool fog = true;
    float fogStart = 60.0f;
    float fogEnd = 250.0f;
    glm::vec3 skyHorizon{0.78f, 0.86f, 0.95f}; // also the fog's colour
    glm::vec3 skyZenith{0.32f, 0.52f, 0.86f};
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 world{1.0f};
};

// A soft dark ellipse on the ground (y of `center`), `size` across in x and z of its own turn.
struct BlobShadow {
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f};
    float yawDegrees = 0.0f;
    float opacity = 0.6f;
};

struct LineDraw {
    std::uint32_t firstPoint = 0; // into FrameList::linePoints
    std::uint32_t pointCount = 0;
    float startWidth = 0.1f, endWidth = 0.1f;
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    bool worldSpace = true;
    glm::mat4 transform{1.0f}; // applied to the points when not in world space
    bool loop = false;
};

struct Particle {
    glm::vec3 position{0.0f}; // world
    float size = 0.1f;
    glm::vec4 color{1.0f};
};

struct ParticleDraw {
    std::uint32_t first = 0; // into FrameList::particles
    std::uint32_t count = 0;
    bool additive = false;
    const Texture* texture = nullptr; // soft round dot when empty
};

struct Text3DDraw {
    // Sizes in font pixels; the rectangle is in font pixels around the object's origin.
    TextBlock block{{}, {}, {}, HorizontalAlign::CENTER, VerticalAlign::MIDDLE};
    const FontSet* fonts = nullptr;
    float unitsPerPixel = 0.1f; // world size of one font pixel
    glm::mat4 world{1.0f};      // text in the local x-y plane, read from the local -z side
};

struct UiImageDraw {
    Rect rect;
    glm::vec4 color{1.0f};
    const AtlasRegion* region = nullptr; // the atlas's white square when empty
    ImageType type = ImageType::SIMPLE;
    Border border;            // SLICED, in the picture's pixels
    float borderScale = 1.0f; // SLICED: screen pixels per picture pixel of the borders
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    FillOrigin fillOrigin = FillOrigin::LEFT;
    float fillAmount = 1.0f;
    bool clockwise = true;
};

struct UiTextDraw {
    TextBlock block;
    const FontSet* fonts = nullptr;
    TextEffect effect = TextEffect::NONE;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.8f};
    float effectDistance = 1.5f; // pixels
};

// One entry of the interface list, drawn in order (later on top).
struct UiDraw {
    enum class Kind { IMAGE, TEXT } kind = Kind::IMAGE;
    std::uint32_t index = 0; // into uiImages or uiTexts
};

struct FrameList {
    // Room for a full interface from the start, so the first frame that shows more of it (a panel,
    // a pop-up over the race screen) does not allocate.
    FrameList() {
        uiImages.reserve(256);
        uiTexts.reserve(128);
        ui.reserve(384);
    }

    CameraView camera;
    bool hasCamera = false; // without a camera only the sky colour and the interface are drawn
    Environment environment;
    std::vector<DrawItem> items;
    std::vector<BlobShadow> shadows;
    std::vector<glm::vec3> linePoints;
    std::vector<LineDraw> lines;
    std::vector<Particle> particles;
    std::vector<ParticleDraw> particleDraws;
    std::vector<Text3DDraw> texts;
    const UiAtlas* uiAtlas = nullptr; // the interface's picture atlas (images name regions in it)
    std::vector<UiImageDraw> uiImages;
    std::vector<UiTextDraw> uiTexts;
    std::vector<UiDraw> ui;

    void clear();
    // Convenience for callers: adds a line from `points` (copied).
    void addLine(const glm::vec3* points, std::size_t count, const LineDraw& settings);
    void addUiImage(const UiImageDraw& image);
    void addUiText(const UiTextDraw& text);
};

} // namespace engine::render
