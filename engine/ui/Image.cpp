/*
 * Turns an image's settings into at most one UiImageDraw per call, leaving out those that would
 * show nothing. The picture is looked up by name through a cache tied to the library's version,
 * which setSprite resets.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FrameList.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {

void Image::setSprite(Sprite sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    _resolvedVersion = 0;
    _reported = false;
}

void Image::setFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

const SpriteInfo* Image::resolve(const SpriteLibrary& sprites) {
    if (_sprite.name.empty()) return nullptr;
    // The version is stored before the search, so a miss is cached like a hit: the name is not
    // searched for again until the sprite or the version changes.
    if (_resolvedVersion != sprites.version()) {
        _resolvedVersion = sprites.version();
        _resolved = sprites.find(_sprite.name);
        if (!_resolved && !_reported) {
            _reported = true;
            Log::error(fmt::format(
                "Image '{}': the picture '{}' is not in the interface atlas; drawn as a plain quad",
                gameObject() ? gameObject()->name() : std::string(), _sprite.name));
        }
    }
    return _resolved ? &*_resolved : nullptr;
}

void Image::draw(DrawContext& context, const render::Rect& screenRect) {
    glm::vec4 c = drawnColor();
    if (c.a <= 0.0f || screenRect.width <= 0.0f || screenRect.height <= 0.0f) return;
    const SpriteInfo* info = resolve(context.sprites);
    render::UiImageDraw d;
    d.rect = screenRect;
    d.color = c;
    // Points into _resolved, so it holds good only until a later lookup replaces that value.
    d.region = info ? &info->region : nullptr;
    if (preserveAspect && info && info->region.width > 0 && info->region.height > 0) {
        // A 200x100 region in a 100x100 rectangle has aspect 2: w = min(100, 200) = 100, h = 50,
        // and y moves down by 25.
        float aspect = float(info->region.width) / float(info->region.height);
        float w = std::min(screenRect.width, screenRect.height * aspect);
        float h = w / aspect;
        d.rect = {screenRect.x + (screenRect.width - w) * 0.5f, screenRect.y + (screenRect.height - h) * 0.5f,
                  w, h};
    }
    d.type = type;
    if (type == ImageType::SLICED && info) {
        d.border = info->border;
        d.borderScale = context.scale * borderScale;
    }
    d.fillMethod = fillMethod;
    d.fillOrigin = fillOrigin;
    d.fillAmount = _fillAmount;
    d.clockwise = fillClockwise;
    if (type == ImageType::FILLED && _fillAmount <= 0.0f) return;
    context.frame.addUiImage(d);
}

} // namespace engine::ui
