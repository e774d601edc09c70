/*
 * Paints small images pixel by pixel and wraps them as textures. makeTexture picks a recipe and
 * its numbers, then grain or facade fills the image. The variation comes from hashing a seed with
 * a cell's index, not from a running random state, so the order in which textures are made does
 * not affect them.
 */
#include "content/visuals/VisualTextures.h"

#include "content/visuals/Hash.h"

#include <algorithm>
#include <cstdint>

namespace content::visuals {

namespace {

using engine::render::Image;
using engine::render::Texture;

// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Grain around mid grey (the material's colour tints it): `cell` pixels per grain.
std::shared_ptr<Texture> grain(const char* name, int size, int cell, float spread, std::uint32_t seed) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixels of one grain share an index. With size 64 and cell 2, (0,0) and (1,1) both
            // give 0, (2,0) gives 1 and (0,2) gives 64.
            const auto c = static_cast<std::uint32_t>((y / cell) * size + x / cell);
            const std::uint32_t h = hash(seed * 0x9e3779b9U + c);
            // The extra 0.12 for a few grains is decided by a second hash, so it does not depend
            // directly on the grain's own shade.
            const float v = 0.5f + spread * (unitOf(h) - 0.5f) + (unitOf(hash(h)) > 0.97f ? 0.12f : 0.0f);
            const std::uint8_t g = byte(v);
            img.set(x, y, {g, g, g, 255});
        }
    return std::make_shared<Texture>(name, std::move(img));
}

// Colours are in 0..1. A window is lit when its hashed value is below litFraction, so a larger
// fraction lights more of them.
struct Facade {
    glm::vec3 wall;
    glm::vec3 lit;
    glm::vec3 dark;
    float litFraction;
    std::uint32_t seed;
};

// A facade of 8 x 16 windows, 8 pixels a cell: a window fills the cell but for a frame of wall,
// and lit windows vary a little in brightness so a block does not look printed.
std::shared_ptr<Texture> facade(const char* name, const Facade& f) {
    constexpr int columns = 8, rows = 16, cell = 8;
    Image img(columns * cell, rows * cell);
    const glm::u8vec4 wall{byte(f.wall.r), byte(f.wall.g), byte(f.wall.b), 255};
    // The wall goes everywhere first; the windows painted over it leave the frames.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.set(x, y, wall);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t h = hash(f.seed * 7919U + static_cast<std::uint32_t>(r * columns + c));
            const bool lit = unitOf(h) < f.litFraction;
            const float bright = 0.8f + 0.2f * unitOf(hash(h));
            const glm::vec3 glass = lit ? f.lit * bright : f.dark;
            const glm::u8vec4 px{byte(glass.r), byte(glass.g), byte(glass.b), 255};
            // Glass covers x 1 to 6 and y 2 to 6 of the 8 pixels, so neighbouring windows have 2
            // pixels of wall between them sideways and 3 up and down.
            for (int y = 2; y < cell - 1; ++y)
                for (int x = 1; x < cell - 1; ++x)
                    img.set(c * cell + x, r * cell + y, px);
        }
    // Nearest filtering keeps the window edges hard when the texture is enlarged.
    return std::make_shared<Texture>(name, std::move(img), engine::render::TextureFilter::NEAREST);
}

} // namespace

// Builds a new texture on each call, so a caller that wants to share one has to keep it. NONE
// gives null.
std::shared_ptr<Texture> makeTexture(TEXTURE kind) {
    switch (kind) {
    case TEXTURE::NONE:
        return nullptr;
    case TEXTURE::ASPHALT:
        return grain("AsphaltGrain", 128, 1, 0.13f, 11);
    case TEXTURE::SAND:
        return grain("SandGrain", 64, 2, 0.16f, 23);
    case TEXTURE::WARM_WINDOWS:
        return facade("WarmWindows",
                      {{0.16f, 0.15f, 0.19f}, {1.0f, 0.80f, 0.46f}, {0.07f, 0.08f, 0.13f}, 0.45f, 3});
    case TEXTURE::COOL_WINDOWS:
        return facade("CoolWindows",
                      {{0.20f, 0.23f, 0.30f}, {0.80f, 0.90f, 1.0f}, {0.08f, 0.11f, 0.18f}, 0.35f, 7});
    }
    return nullptr;
}

} // namespace content::visuals
