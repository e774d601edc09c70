#pragma once
// What the engine's quality indices 0..5 mean to the renderer.
#include <string_view>

namespace engine::render {

enum class ShadowDetail {
    OFF,  // no ground shadows
    HARD, // a dark ellipse with a short soft edge
    SOFT, // a wide soft falloff
};

struct QualitySettings {
    float renderScale = 1.0f;    // the 3D picture's size relative to the window (the interface stays sharp)
    int msaaSamples = 0;         // multisampling of the 3D picture (0 = off)
    float drawDistance = 400.0f; // world units; farther objects are skipped and the far plane is held here
    ShadowDetail shadows = ShadowDetail::SOFT;
};

// Index 0 (lowest) to 5 (highest); indices outside are clamped.
QualitySettings qualitySettings(int index);

// A software OpenGL (Mesa's llvmpipe, softpipe or swrast) pays for every pixel on the processor:
// a window on one starts at this level (full size, no multisampling) instead of the highest, which
// would hold the race under its frame rate.
inline constexpr int SOFTWARE_RENDERER_QUALITY = 3;

// True when the context's "vendor / renderer / version" text names a software rasteriser.
bool isSoftwareRenderer(std::string_view glDescription);

} // namespace engine::render
