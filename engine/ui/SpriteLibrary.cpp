/*
 * Holds the atlas, borders and version as one set that build() and clear() replace, and find()
 * joins a picture's region with its border.
 */
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

Status SpriteLibrary::build(const render::AtlasPacker& packer,
                            std::unordered_map<std::string, render::Border> borders, int maxSize) {
    auto atlas = render::UiAtlas::create(packer, maxSize);
    // Leaves before any member is assigned, so the old atlas, borders and version still match.
    if (!atlas) return Status::failure("The interface atlas was not built: " + atlas.error());
    _atlas = std::move(atlas.value());
    _borders = std::move(borders);
    ++_version;
    return Status::success();
}

void SpriteLibrary::clear() {
    _atlas.reset();
    _borders.clear();
    ++_version;
}

std::optional<SpriteInfo> SpriteLibrary::find(const std::string& name) const {
    if (!_atlas || name.empty()) return std::nullopt;
    const render::AtlasRegion* region = _atlas->find(name);
    if (!region) return std::nullopt;
    SpriteInfo info{*region, {}};
    // A picture without an entry keeps the empty border.
    if (auto it = _borders.find(name); it != _borders.end()) info.border = it->second;
    return info;
}

} // namespace engine::ui
