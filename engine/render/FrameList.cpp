/*
 * Fills the per-frame lists that a renderer reads, linking points and interface entries by index,
 * so the links survive when a vector grows.
 */
#include "engine/render/FrameList.h"

#include "engine/render/Axes.h"

namespace engine::render {

CameraView CameraView::perspective(glm::vec3 position, const glm::quat& rotation, float fovDegrees,
                                   float aspect, float nearPlane, float farPlane) {
    CameraView c;
    c.view = glViewFromWorld(position, rotation);
    // Qualified because the plain name would find this member function.
    c.projection = render::perspective(fovDegrees, aspect, nearPlane, farPlane);
    c.position = position;
    c.nearPlane = nearPlane;
    c.farPlane = farPlane;
    return c;
}

void FrameList::clear() {
    // The camera, environment and uiAtlas keep their values.
    hasCamera = false;
    items.clear();
    shadows.clear();
    linePoints.clear();
    lines.clear();
    particles.clear();
    particleDraws.clear();
    texts.clear();
    uiImages.clear();
    uiTexts.clear();
    ui.clear();
}

void FrameList::addLine(const glm::vec3* points, std::size_t count, const LineDraw& settings) {
    LineDraw l = settings;
    // Overrides the range in settings: with 3 points stored, a line of 2 gets firstPoint 3 and
    // pointCount 2. The points must not come from linePoints itself.
    l.firstPoint = static_cast<std::uint32_t>(linePoints.size());
    l.pointCount = static_cast<std::uint32_t>(count);
    linePoints.insert(linePoints.end(), points, points + count);
    lines.push_back(l);
}

void FrameList::addUiImage(const UiImageDraw& image) {
    // The index is taken before the push. Adding image, text, image gives IMAGE 0, TEXT 0, IMAGE
    // 1.
    ui.push_back({UiDraw::Kind::IMAGE, static_cast<std::uint32_t>(uiImages.size())});
    uiImages.push_back(image);
}

void FrameList::addUiText(const UiTextDraw& text) {
    ui.push_back({UiDraw::Kind::TEXT, static_cast<std::uint32_t>(uiTexts.size())});
    uiTexts.push_back(text);
}

} // namespace engine::render
