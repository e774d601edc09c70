#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace engine::render {

QualitySettings qualitySettings(int index) {
    // Software GL pays for pixels and triangles, so the low levels shrink the 3D picture and
    // shorten the view; multisampling only comes in where there is room for it.
    static constexpr std::array<QualitySettings, 6> table{{
        {0.5f, 0, 150.0f, ShadowDetail::OFF},
        {0.75f, 0, 200.0f, ShadowDetail::HARD},
        {0.75f, 0, 250.0f, ShadowDetail::HARD},
        {1.0f, 0, 300.0f, ShadowDetail::SOFT},
        {1.0f, 2, 350.0f, ShadowDetail::SOFT},
        {1.0f, 4, 400.0f, ShadowDetail::SOFT},
    }};
    return table[std::size_t(std::clamp(index, 0, int(table.size()) - 1))];
}

bool isSoftwareRenderer(std::string_view glDescription) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glDescription.find(name) != std::string_view::npos) return true;
    return false;
}

} // namespace engine::render
