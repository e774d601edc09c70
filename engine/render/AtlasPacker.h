#pragma once
// Packs RGBA pictures (icons and pictures made by code) into one atlas image and hands back where
// each one went. Shelf packing, tallest first (widest first among equal heights), each on the first
// shelf with room; each picture gets a
// one-pixel apron copied from its own edge so filtering never bleeds a neighbour in. The first region is a
// small white square that plain coloured quads sample.
#include "engine/core/Result.h"
#include "engine/render/Texture.h"
#include "engine/render/UiTypes.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

class AtlasPacker {
  public:
    // Queues a picture under `name` (a later add with the same name replaces it).
    void add(std::string name, Image image);
    std::size_t size() const { return _pending.size(); }

    struct Packed {
        Image image;
        std::unordered_map<std::string, AtlasRegion> regions; // also "white"
    };
    // Packs everything into an atlas at most `maxSize` pixels on a side (power-of-two sides).
    // Fails, naming the picture, when one does not fit or is invalid.
    Result<Packed> pack(int maxSize = 2048) const;

  private:
    std::vector<std::pair<std::string, Image>> _pending;
};

// A packed atlas as a texture with its regions by name.
class UiAtlas {
  public:
    static Result<std::shared_ptr<UiAtlas>> create(const AtlasPacker& packer, int maxSize = 2048);
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // The region of `name`, or nullptr.
    const AtlasRegion* find(const std::string& name) const;
    const AtlasRegion& white() const { return _white; }

  private:
    std::shared_ptr<Texture> _texture;
    std::unordered_map<std::string, AtlasRegion> _regions;
    AtlasRegion _white;
};

} // namespace engine::render
