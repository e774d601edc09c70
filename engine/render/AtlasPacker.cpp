#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace engine::render {
namespace {

constexpr int kApron = 1;
constexpr int kWhiteSize = 4;

struct Placement {
    int x, y;
};

// Shelf packing of (w, h) boxes, in the order given (tallest first), into a square of side `side`:
// each box goes on the first shelf with room left for it, or opens a new shelf below the others.
// A wide box that opens a shelf leaves the rest of it to the narrow boxes that come later.
bool shelfPack(const std::vector<glm::ivec2>& sizes, const std::vector<std::size_t>& order, int side,
               std::vector<Placement>& out) {
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves;
    out.assign(sizes.size(), {0, 0});
    int bottom = 0;
    for (std::size_t i : order) {
        const glm::ivec2 s = sizes[i];
        if (s.x > side || s.y > side) return false;
        Shelf* shelf = nullptr;
        for (Shelf& f : shelves)
            if (f.height >= s.y && f.used + s.x <= side) {
                shelf = &f;
                break;
            }
        if (!shelf) {
            if (bottom + s.y > side) return false;
            shelf = &shelves.emplace_back(Shelf{bottom, s.y, 0});
            bottom += s.y;
        }
        out[i] = {shelf->used, shelf->y};
        shelf->used += s.x;
    }
    return true;
}

// x0 and y0 are the picture's own corner, not the apron's, so the caller must leave kApron pixels
// before them. Clamping the source position repeats the edge pixels outwards.
void blitWithApron(Image& atlas, const Image& src, int x0, int y0) {
    for (int y = -kApron; y < src.height + kApron; ++y)
        for (int x = -kApron; x < src.width + kApron; ++x)
            atlas.set(x0 + x, y0 + y,
                      src.at(std::clamp(x, 0, src.width - 1), std::clamp(y, 0, src.height - 1)));
}

} // namespace

void AtlasPacker::add(std::string name, Image image) {
    for (auto& [n, img] : _pending)
        if (n == name) {
            img = std::move(image);
            return;
        }
    _pending.emplace_back(std::move(name), std::move(image));
}

Result<AtlasPacker::Packed> AtlasPacker::pack(int maxSize) const {
    std::vector<glm::ivec2> sizes;
    sizes.push_back({kWhiteSize + 2 * kApron, kWhiteSize + 2 * kApron});
    for (const auto& [name, img] : _pending) {
        if (!img.valid())
            return Result<Packed>::failure(fmt::format("Atlas picture '{}' is invalid ({}x{} with {} bytes)",
                                                       name, img.width, img.height, img.pixels.size()));
        sizes.push_back({img.width + 2 * kApron, img.height + 2 * kApron});
    }
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first and, among pictures of one height, widest first: the wide ones open their
    // shelves and the narrow ones fill what is left (a shelf of narrow pictures first leaves gaps
    // no wide one fits, and the atlas doubles its side, four times the memory, for want of a few
    // pixels).
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
    });

    std::vector<Placement> places;
    int side = 64;
    while (!shelfPack(sizes, order, side, places)) {
        if (side >= maxSize) {
            for (std::size_t i = 1; i < sizes.size(); ++i)
                if (sizes[i].x > maxSize || sizes[i].y > maxSize)
                    return Result<Packed>::failure(fmt::format(
                        "Atlas picture '{}' ({}x{}) is larger than the atlas ({}x{})", _pending[i - 1].first,
                        _pending[i - 1].second.width, _pending[i - 1].second.height, maxSize, maxSize));
            return Result<Packed>::failure(fmt::format("Atlas pictures do not fit into {}x{} ({} pictures)",
                                                       maxSize, maxSize, _pending.size()));
        }
        side *= 2;
    }

    Packed packed;
    packed.image = Image(side, side);
    auto region = [&](std::size_t i, int w, int h) {
        AtlasRegion r;
        r.x = places[i].x + kApron;
        r.y = places[i].y + kApron;
        r.width = w;
        r.height = h;
        r.uv0 = {float(r.x) / float(side), 1.0f - float(r.y) / float(side)};
        r.uv1 = {float(r.x + w) / float(side), 1.0f - float(r.y + h) / float(side)};
        return r;
    };
    blitWithApron(packed.image, Image(kWhiteSize, kWhiteSize, {255, 255, 255, 255}), places[0].x + kApron,
                  places[0].y + kApron);
    AtlasRegion white = region(0, kWhiteSize, kWhiteSize);
    // Sample the middle of the white square only, so filtering never reaches its neighbours.
    glm::vec2 mid = (white.uv0 + white.uv1) * 0.5f;
    white.uv0 = white.uv1 = mid;
    packed.regions["white"] = white;
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        const auto& [name, img] = _pending[i - 1];
        blitWithApron(packed.image, img, places[i].x + kApron, places[i].y + kApron);
        packed.regions[name] = region(i, img.width, img.height);
    }
    return Result<Packed>::success(std::move(packed));
}

Result<std::shared_ptr<UiAtlas>> UiAtlas::create(const AtlasPacker& packer, int maxSize) {
    auto packed = packer.pack(maxSize);
    if (!packed) return Result<std::shared_ptr<UiAtlas>>::failure(packed.error());
    auto atlas = std::make_shared<UiAtlas>();
    atlas->_regions = std::move(packed->regions);
    atlas->_white = atlas->_regions["white"];
    atlas->_texture = std::make_shared<Texture>("UiAtlas", std::move(packed->image), TextureFilter::LINEAR,
                                                TextureWrap::CLAMP);
    // Smaller mipmap levels would average pixels across the one-pixel apron.
    atlas->_texture->setMipmaps(false);
    return Result<std::shared_ptr<UiAtlas>>::success(std::move(atlas));
}

const AtlasRegion* UiAtlas::find(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : &it->second;
}

} // namespace engine::render
