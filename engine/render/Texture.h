#pragma once
// An RGBA8 image the renderer samples. The pixels stay on the CPU side (rows from the top); the
// renderer uploads them on first use and after every change. A texture that can paint its picture
// again (setRemake) keeps no pixels once the renderer has them: they are made again when a new GL
// context needs them, or when something reads image(). Texture coordinates put (0, 0) at the
// bottom-left corner of the picture and (1, 1) at its top-right, as mesh files and the builders do.
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

enum class TextureFilter { NEAREST, LINEAR };
enum class TextureWrap { REPEAT, CLAMP };

// A plain RGBA8 picture, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 c);
    bool valid() const { return width > 0 && height > 0 && pixels.size() == std::size_t(width) * height * 4; }
};

class Texture {
  public:
    Texture(std::string name, Image image, TextureFilter filter = TextureFilter::LINEAR,
            TextureWrap wrap = TextureWrap::REPEAT);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return _name; }
    const Image& image() const;
    int width() const { return _image.width; }
    int height() const { return _image.height; }
    TextureFilter filter() const { return _filter; }
    TextureWrap wrap() const { return _wrap; }
    bool mipmaps() const { return _mipmaps; }
    void setMipmaps(bool on) {
        _mipmaps = on;
        ++_version;
    }
    // Replaces the pixels (any size).
    void setImage(Image image);
    // Edits in place; call markChanged() after.
    Image& editImage() {
        image();
        return _image;
    }
    void markChanged() { ++_version; }
    // How to paint the same picture again (it must give the same pixels every time). Set, the
    // pixels may be let go once uploaded.
    void setRemake(std::function<Image()> remake) { _remake = std::move(remake); }
    // Lets the pixels go when they can be made again (the renderer calls it after an upload).
    void dropPixelsIfRemade() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return !_image.pixels.empty(); }
    std::uint64_t version() const { return _version; }

    GpuSlot& gpu() const { return _gpu; }

  private:
    std::string _name;
    mutable Image _image; // emptied (sizes kept) when _remake can make it again
    std::function<Image()> _remake;
    TextureFilter _filter;
    TextureWrap _wrap;
    bool _mipmaps = true;
    std::uint64_t _version = 1;
    mutable GpuSlot _gpu;
};

// Pictures made by code for the roads and the buildings.
namespace textures {
// Grey asphalt with fine noise; `seed` picks the pattern.
std::shared_ptr<Texture> asphalt(int size = 128, std::uint32_t seed = 1);
// A white dashed lane stripe on transparency, dashes along v (texture's height).
std::shared_ptr<Texture> laneStripe(int width = 16, int height = 64, float dashFraction = 0.5f);
// A facade: dark wall with a grid of windows, some lit (warm), some dark.
std::shared_ptr<Texture> litWindows(int columns = 8, int rows = 16, float litFraction = 0.4f,
                                    std::uint32_t seed = 1);
// A one-colour texture (white by default): what an untextured material samples.
std::shared_ptr<Texture> solid(glm::u8vec4 color = {255, 255, 255, 255});
} // namespace textures

} // namespace engine::render
