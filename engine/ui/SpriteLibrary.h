#pragma once
// The interface's pictures: one packed atlas (engine/render/AtlasPacker.h) and the nine-slice
// borders of the pictures meant to be sliced, looked up by name. The content builds it once at
// start (content/ui/UiPictures.h) and installs it in the interface service; images resolve their
// sprite's name here when they are drawn and keep the answer until a new atlas is installed.
#include "engine/render/AtlasPacker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine::ui {

struct SpriteInfo {
    render::AtlasRegion region;
    render::Border border; // in the picture's pixels; zero for pictures that are not sliced
};

class SpriteLibrary {
  public:
    // Packs `packer` into an atlas texture and keeps `borders` (by picture name). Fails, naming the
    // picture, when the atlas cannot be packed; the previous atlas then stays.
    Status build(const render::AtlasPacker& packer,
                 std::unordered_map<std::string, render::Border> borders = {}, int maxSize = 2048);
    void clear();

    // The picture of `name`, or nothing when the atlas has no such picture.
    std::optional<SpriteInfo> find(const std::string& name) const;
    bool contains(const std::string& name) const { return find(name).has_value(); }
    const render::UiAtlas* atlas() const { return _atlas.get(); }
    // Grows with every build or clear, so cached look-ups know to look again.
    std::uint64_t version() const { return _version; }

  private:
    std::shared_ptr<render::UiAtlas> _atlas;
    std::unordered_map<std::string, render::Border> _borders;
    std::uint64_t _version = 1;
};

} // namespace engine::ui
