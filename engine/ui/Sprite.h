#pragma once
// A picture of the interface (an icon, a button face), known by its name. For now it carries
// nothing else: the interface resolves the name to its image when it draws the sprite.
#include <string>

namespace engine::ui {

struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};

} // namespace engine::ui
