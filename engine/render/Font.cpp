/*
 * Loads TrueType fonts, measures their characters and caches drawn glyphs in one shared texture. A
 * Font answers in pixels by scaling the font's own units on each call. GlyphAtlas::glyph rounds
 * the size, looks the glyph up, and on a miss has the font rasterize it into _scratch, then copies
 * the coverage into the alpha channel at the pen. Glyphs fill shelves from left to right; when no
 * height is left, reset() empties both the map and the pixels.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <stb/stb_truetype.h>

namespace engine::render {

struct Font::Impl {
    // stbtt_fontinfo keeps a pointer into these bytes, so they must stay unchanged for as long as
    // the font lives.
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
};

namespace {
std::atomic<std::uint32_t> nextFontId{1};
}

Font::~Font() = default;

Result<std::shared_ptr<Font>> Font::load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return Result<std::shared_ptr<Font>>::failure(fmt::format("Font file '{}' not found", path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return Result<std::shared_ptr<Font>>::failure(
            fmt::format("Font file '{}' could not be read", path.string()));
    return fromMemory(std::move(data), path.string());
}

Result<std::shared_ptr<Font>> Font::fromMemory(std::vector<std::uint8_t> data, std::string name) {
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::make_unique<Impl>();
    font->_impl->data = std::move(data);
    font->_name = std::move(name);
    const auto& bytes = font->_impl->data;
    // stb_truetype is not told the buffer's length, so one too short for a header is turned away
    // before it reads.
    int offset = bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&font->_impl->info, bytes.data(), offset))
        return Result<std::shared_ptr<Font>>::failure(
            fmt::format("Font file '{}' is not a TrueType font ({} bytes)", font->_name, bytes.size()));
    font->_id = nextFontId++;
    return Result<std::shared_ptr<Font>>::success(std::move(font));
}

Font::LineMetrics Font::lineMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &gap);
    float s = stbtt_ScaleForMappingEmToPixels(&_impl->info, pixelSize);
    // The font stores descent as a negative number, so it is negated. With 2048 units per em at 16
    // pixels the scale is 1/128, and a descent of -512 becomes 4 pixels.
    return {float(ascent) * s, float(-descent) * s, float(gap) * s};
}

float Font::advance(std::uint32_t codepoint, float pixelSize) const {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&_impl->info, int(codepoint), &adv, &lsb);
    return float(adv) * stbtt_ScaleForMappingEmToPixels(&_impl->info, pixelSize);
}

float Font::kerning(std::uint32_t left, std::uint32_t right, float pixelSize) const {
    return float(stbtt_GetCodepointKernAdvance(&_impl->info, int(left), int(right))) *
           stbtt_ScaleForMappingEmToPixels(&_impl->info, pixelSize);
}

void Font::rasterize(std::uint32_t codepoint, float pixelSize, std::vector<std::uint8_t>& out, int& width,
                     int& height, int& offsetX, int& offsetY) const {
    float s = stbtt_ScaleForMappingEmToPixels(&_impl->info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&_impl->info, int(codepoint), s, s, &x0, &y0, &x1, &y1);
    width = std::max(x1 - x0, 0);
    height = std::max(y1 - y0, 0);
    offsetX = x0;
    offsetY = y0;
    out.resize(std::size_t(width) * height);
    if (width > 0 && height > 0)
        stbtt_MakeCodepointBitmap(&_impl->info, out.data(), width, height, width, s, s, int(codepoint));
}

Result<FontSet> loadDejaVuSans(const std::filesystem::path& folder) {
    FontSet set;
    for (auto [file, slot] :
         {std::pair{"DejaVuSans.ttf", &set.regular}, std::pair{"DejaVuSans-Bold.ttf", &set.bold}}) {
        std::filesystem::path path = folder / file;
        auto font = Font::load(path);
        if (!font)
            return Result<FontSet>::failure(
                fmt::format("{}: the interface font is missing; install the Debian package fonts-dejavu-core",
                            font.error()));
        *slot = std::move(font.value());
    }
    return Result<FontSet>::success(std::move(set));
}

GlyphAtlas::GlyphAtlas(int size) : _size(std::max(size, 64)) {
    _texture = std::make_shared<Texture>("GlyphAtlas", Image(_size, _size, {255, 255, 255, 0}),
                                         TextureFilter::LINEAR, TextureWrap::CLAMP);
    _texture->setMipmaps(false);
}

void GlyphAtlas::reset() {
    _glyphs.clear();
    Image& img = _texture->editImage();
    // Only alpha is cleared; the colour stays white, so filtering at glyph edges blends in no dark
    // fringe.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = 0;
    _texture->markChanged();
    _penX = _penY = 1;
    _shelf = 0;
}

const Glyph& GlyphAtlas::glyph(const Font& font, std::uint32_t codepoint, float pixelSize) {
    auto px = std::uint32_t(std::clamp(std::lround(pixelSize), 1L, 4095L));
    // The size takes 12 bits, hence the limit of 4095, and the code point 21. Font 1 at 16 pixels
    // with code point 0x41 gives 0x202000041.
    std::uint64_t key = (std::uint64_t(font.id()) << 33) | (std::uint64_t(px) << 21) | (codepoint & 0x1fffff);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

    Glyph g;
    g.advance = font.advance(codepoint, float(px));
    int w = 0, h = 0, ox = 0, oy = 0;
    font.rasterize(codepoint, float(px), _scratch, w, h, ox, oy);
    // Kept apart from w, which may be cropped below while the rows in _scratch keep their full
    // length.
    const int stride = w;
    if (w > 0 && h > 0) {
        if (w + 2 > _size || h + 2 > _size) {
            w = std::min(w, _size - 2);
            h = std::min(h, _size - 2);
        }
        // One pixel stays free after each glyph: in a 64-pixel atlas with the pen at 50, a width
        // of 14 needs 65 and moves to the next shelf.
        if (_penX + w + 1 > _size) {
            _penY += _shelf + 1;
            _penX = 1;
            _shelf = 0;
        }
        // Starting over drops every stored glyph, so references and regions returned earlier no
        // longer hold. The cropped height fits below the fresh pen, so one reset is enough.
        if (_penY + h + 1 > _size) {
            ++_resets;
            Log::info(fmt::format("Glyph atlas full ({} glyphs); starting it over", _glyphs.size()));
            reset();
        }
        Image& img = _texture->editImage();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.pixels[(std::size_t(_penY + y) * _size + (_penX + x)) * 4 + 3] =
                    _scratch[std::size_t(y) * stride + x];
        _texture->markChanged();
        g.region.x = _penX;
        g.region.y = _penY;
        g.region.width = w;
        g.region.height = h;
        g.region.uv0 = {float(_penX) / float(_size), 1.0f - float(_penY) / float(_size)};
        g.region.uv1 = {float(_penX + w) / float(_size), 1.0f - float(_penY + h) / float(_size)};
        g.offset = {float(ox), float(oy)};
        g.size = {float(w), float(h)};
        _penX += w + 1;
        _shelf = std::max(_shelf, h);
    }
    // Blank glyphs are stored too, so they are not rasterized again. A map reference survives
    // later insertions, but not reset().
    return _glyphs.emplace(key, g).first->second;
}

// Needs i below text.size(), and moves it by at least one byte, so a loop over the text ends.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The lead byte tells how many bytes follow. For C3 A9 that is one: C3 leaves 3, and (3 << 6)
    // | 0x29 gives U+00E9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xfffd;
    }
    std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xc0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is still decoded
            // in its own turn.
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += extra + 1;
    return cp;
}

} // namespace engine::render
