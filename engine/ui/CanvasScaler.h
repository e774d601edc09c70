#pragma once
// How a canvas turns a layout made for one screen size into the window's: the factor between the
// canvas's own pixels and the screen's. The canvas's root rectangle is the screen size divided by
// the factor, so a layout made at the reference resolution keeps its proportions at 16:9, 4:3 and
// 21:9: with EXPAND (the default) the reference area always fits inside the window and the extra
// room goes to the wider or taller side, where anchored widgets spread out.
#include <glm/glm.hpp>

namespace engine::ui {

struct CanvasScaler {
    enum class ScaleMode {
        CONSTANT_PIXEL_SIZE,    // the factor is `scaleFactor`, whatever the window
        SCALE_WITH_SCREEN_SIZE, // the factor follows the window against `referenceResolution`
    };
    enum class ScreenMatchMode {
        MATCH_WIDTH_OR_HEIGHT, // between the width's and the height's factor by `matchWidthOrHeight`
        EXPAND,                // the smaller of the two: the whole reference area fits on screen
        SHRINK,                // the larger of the two: the reference area covers the screen
    };

    ScaleMode scaleMode = ScaleMode::SCALE_WITH_SCREEN_SIZE;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::EXPAND;
    // 0: follow the width, 1: follow the height; in between the factors mix on a log scale, so 0.5
    // treats a window twice as wide and half as high as the reference like the reference.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f; // CONSTANT_PIXEL_SIZE

    // Screen pixels per canvas pixel for a window of `screen` pixels (1 for an empty window or
    // reference).
    float factorFor(glm::vec2 screen) const;
};

} // namespace engine::ui
