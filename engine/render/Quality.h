#pragma once
// What the engine's quality indices 0..5 mean to the renderer.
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

} // namespace engine::render
