// Which OpenGL contexts count as software rasterisers (the window then starts below the top
// quality level), and the level table's ends.
#include "engine/render/Quality.h"

#include <gtest/gtest.h>

namespace {

TEST(Quality, SoftwareRasterisersAreKnownByTheirRendererName) {
    const struct {
        const char* description;
        bool software;
    } cases[] = {
        {"Mesa / llvmpipe (LLVM 15.0.6, 256 bits) / 4.5 (Core Profile) Mesa 22.3.6", true},
        {"Mesa/X.org / softpipe / 3.3 (Core Profile) Mesa 22.3.6", true},
        {"Mesa Project / Software Rasterizer / 3.3 Mesa", true},
        {"NVIDIA Corporation / NVIDIA GeForce RTX 3060/PCIe/SSE2 / 3.3.0 NVIDIA 525.147.05", false},
        {"Intel / Mesa Intel(R) UHD Graphics 620 (KBL GT2) / 4.6 (Core Profile) Mesa 22.3.6", false},
        {"AMD / AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6) / 4.6 (Core Profile) Mesa 22.3.6", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::render::isSoftwareRenderer(c.description), c.software) << c.description;
}

TEST(Quality, TheSoftwareLevelDrawsFullSizeWithoutMultisampling) {
    const auto level = engine::render::qualitySettings(engine::render::SOFTWARE_RENDERER_QUALITY);
    EXPECT_EQ(level.renderScale, 1.0f);
    EXPECT_EQ(level.msaaSamples, 0);
    // Out-of-range indices clamp to the ends of the table.
    EXPECT_EQ(engine::render::qualitySettings(-3).renderScale,
              engine::render::qualitySettings(0).renderScale);
    EXPECT_EQ(engine::render::qualitySettings(9).msaaSamples, engine::render::qualitySettings(5).msaaSamples);
}

} // namespace
