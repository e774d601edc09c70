#pragma once
// A TrueType font (stb_truetype) and the glyph atlas its letters are drawn from. The atlas is one
// RGBA texture (white, coverage in alpha) shared by every font and size; glyphs are rasterised on
// first use, so a steady frame that shows the same texts adds nothing.
#include "engine/core/Result.h"
#include "engine/render/Texture.h"
#include "engine/render/UiTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

class Font {
  public:
    // Reads a .ttf file. A missing or unreadable file gives an error naming the path.
    static Result<std::shared_ptr<Font>> load(const std::filesystem::path& path);
    static Result<std::shared_ptr<Font>> fromMemory(std::vector<std::uint8_t> data, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return _name; }
    std::uint32_t id() const { return _id; }

    struct LineMetrics {
        float ascent;  // above the baseline, pixels
        float descent; // below the baseline, pixels (positive)
        float lineGap;
        float lineHeight() const { return ascent + descent + lineGap; }
    };
    LineMetrics lineMetrics(float pixelSize) const;
    float advance(std::uint32_t codepoint, float pixelSize) const;
    float kerning(std::uint32_t left, std::uint32_t right, float pixelSize) const;

    // For the glyph atlas: the glyph's coverage at `pixelSize` into `out` (width * height bytes).
    void rasterize(std::uint32_t codepoint, float pixelSize, std::vector<std::uint8_t>& out, int& width,
                   int& height, int& offsetX, int& offsetY) const;

  private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _name;
    std::uint32_t _id = 0;
};

// The regular and bold faces texts are set in.
struct FontSet {
    std::shared_ptr<Font> regular;
    std::shared_ptr<Font> bold; // the regular face stands in when empty
    const Font* face(bool wantBold) const { return wantBold && bold ? bold.get() : regular.get(); }
};

inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
// DejaVu Sans and DejaVu Sans Bold from `folder`. A missing file gives one error naming its path
// and the Debian package that provides it (fonts-dejavu-core).
Result<FontSet> loadDejaVuSans(const std::filesystem::path& folder = kDejaVuFolder);

struct Glyph {
    AtlasRegion region;     // where its pixels are; empty for blanks
    glm::vec2 offset{0.0f}; // top-left of the bitmap from the pen position on the baseline, pixels
    glm::vec2 size{0.0f};
    float advance = 0.0f;
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int size = 1024);
    // The glyph of `codepoint` at `pixelSize` (rounded to whole pixels), rasterised on first use.
    // When the atlas is full it starts over (logged), so every glyph still gets drawn.
    const Glyph& glyph(const Font& font, std::uint32_t codepoint, float pixelSize);
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    std::size_t glyphCount() const { return _glyphs.size(); }
    // How often the atlas filled up and started over.
    int resets() const { return _resets; }

  private:
    void reset();
    std::shared_ptr<Texture> _texture;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _scratch;
    int _size;
    int _penX = 1, _penY = 1, _shelf = 0;
    int _resets = 0;
};

// Decodes the next code point of UTF-8 text at `i` (advancing it); bad bytes give U+FFFD.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

} // namespace engine::render
