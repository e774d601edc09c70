/*
 * Turns the screen size into the canvas factor, answering 1 for an empty size or a constant factor
 * that is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::factorFor(glm::vec2 screen) const {
    if (scaleMode == ScaleMode::CONSTANT_PIXEL_SIZE) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::EXPAND:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::SHRINK:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT:
        break;
    }
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Mixing logarithms gives a weighted geometric mean: factors 2 and 0.5 at t = 0.5 give
    // exp2(0.5 - 0.5) = 1.
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

} // namespace engine::ui
