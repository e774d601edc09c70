/*
 * Derives a camera's matrices from its transform and settings, and registers it with the Rendering
 * service while it is enabled. The aspect is read from the backend's size at each call, so the
 * default projection follows a resized picture.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Axes.h"
#include "engine/render/Rendering.h"

namespace engine::render {

Camera* Camera::main() {
    if (!Runtime::exists()) return nullptr;
    Rendering* r = Runtime::current().findService<Rendering>();
    Camera* c = r ? r->mainCamera() : nullptr;
    // The tag is checked here too, so an untagged camera chosen by the service gives nullptr.
    return c && c->compareTag("MainCamera") ? c : nullptr;
}

float Camera::aspect() const {
    if (Runtime::exists())
        if (Rendering* r = Runtime::current().findService<Rendering>()) {
            const RenderBackend& b = r->backend();
            if (b.height() > 0) return float(b.width()) / float(b.height());
        }
    // Used without a runtime, a Rendering service or a backend height above zero.
    return 16.0f / 9.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    if (_projectionOverride) return *_projectionOverride;
    return perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glViewFromWorld(transform()->position(), transform()->rotation());
}

void Camera::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void Camera::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render
