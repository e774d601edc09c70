/*
 * Holds RGBA8 pictures in memory and paints a few of them by code. Pictures handed to the
 * constructor or to setImage() go through one check, so a size that disagrees with its bytes never
 * gets stored by them. The pixels may be dropped while the width and height stay, and image() then
 * paints them again when asked. The version number tells the GL side that its copy is out of date.
 */
#include "engine/render/Texture.h"

#include "engine/core/Hash.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::render {

// Negative sizes become 0, which leaves no pixels and makes valid() false. The width is widened
// before multiplying, so the product is not worked out in int.
Image::Image(int w, int h, glm::u8vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

// Outside the picture this reads as transparent black. In a picture 4 wide, pixel (2, 1) starts at
// byte (1 * 4 + 2) * 4 = 24.
glm::u8vec4 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

namespace {

// A picture whose size and pixels disagree would be read past its end: it shows as magenta instead.
Image checked(const std::string& name, Image image) {
    if (image.valid()) return image;
    Log::warning(fmt::format("Texture '{}': picture {}x{} with {} bytes is invalid; it shows magenta", name,
                             image.width, image.height, image.pixels.size()));
    return Image(1, 1, {255, 0, 255, 255});
}

} // namespace

// The check reads _name, not the moved-from parameter, so _name must stay declared before _image.
Texture::Texture(std::string name, Image image, TextureFilter filter, TextureWrap wrap)
    : _name(std::move(name)), _image(checked(_name, std::move(image))), _filter(filter), _wrap(wrap) {}

// Const, yet it may refill the mutable _image. The version stays as it is, since the same pixels
// need no new upload.
const Image& Texture::image() const {
    if (_image.pixels.empty() && _remake && _image.width > 0) {
        Image made = _remake();
        // A picture that came out otherwise is refused: a blank one of the size stands in.
        _image = made.width == _image.width && made.height == _image.height && made.valid()
                     ? std::move(made)
                     : Image(_image.width, _image.height);
    }
    return _image;
}

void Texture::dropPixelsIfRemade() const {
    // Assigning a fresh vector gives the memory back, where clear() would keep the capacity.
    if (_remake) _image.pixels = std::vector<std::uint8_t>();
}

void Texture::setImage(Image image) {
    _image = checked(_name, std::move(image));
    ++_version;
}

namespace textures {

std::shared_ptr<Texture> asphalt(int size, std::uint32_t seed) {
    size = std::max(size, 1);
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Each pixel depends only on the seed and its index, so the same arguments paint the
            // same picture.
            std::uint32_t h = hash(seed * 0x9e3779b9U + std::uint32_t(y * size + x));
            // Mostly fine grain, with the odd lighter pebble.
            float v = 0.30f + 0.08f * unitOf(h) + (unitOf(hash(h)) > 0.97f ? 0.12f : 0.0f);
            // With unitOf(h) at 0.5 and no pebble, v is 0.34 and the grey is 86; blue then becomes
            // 90.
            auto g = std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f);
            img.set(x, y, {g, g, std::uint8_t(std::min(255, g + 4)), 255});
        }
    return std::make_shared<Texture>("Asphalt", std::move(img));
}

std::shared_ptr<Texture> laneStripe(int width, int height, float dashFraction) {
    Image img(std::max(width, 1), std::max(height, 1));
    // A height of 64 and a fraction of 0.5 make rows 0 to 31 opaque. The gap keeps the stripe's
    // colour at alpha 0, so filtering across the edge does not darken it.
    int dash = int(float(img.height) * std::clamp(dashFraction, 0.0f, 1.0f));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.set(x, y, y < dash ? glm::u8vec4{240, 240, 230, 255} : glm::u8vec4{240, 240, 230, 0});
    return std::make_shared<Texture>("LaneStripe", std::move(img));
}

std::shared_ptr<Texture> litWindows(int columns, int rows, float litFraction, std::uint32_t seed) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    // The glass fills columns 1 to 6 and rows 2 to 6 of each cell; the rest stays wall.
    const int cell = 8;
    Image img(columns * cell, rows * cell, {38, 40, 48, 255});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            float u = unitOf(hash(seed * 7919U + std::uint32_t(r * columns + c)));
            glm::u8vec4 glass =
                u < litFraction ? glm::u8vec4{255, 214, 130, 255} : glm::u8vec4{20, 24, 36, 255};
            for (int y = 2; y < cell - 1; ++y)
                for (int x = 1; x < cell - 1; ++x)
                    img.set(c * cell + x, r * cell + y, glass);
        }
    auto t = std::make_shared<Texture>("LitWindows", std::move(img), TextureFilter::NEAREST);
    return t;
}

std::shared_ptr<Texture> solid(glm::u8vec4 color) {
    return std::make_shared<Texture>("Solid", Image(1, 1, color), TextureFilter::NEAREST);
}

} // namespace textures

} // namespace engine::render
