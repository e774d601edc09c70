/*
 * Duplicates a material; without a name, "Stone" yields "Stone (Instance)".
 */
#include "engine/render/Material.h"

namespace engine::render {

std::shared_ptr<Material> Material::copy(std::string name) const {
    auto m = std::make_shared<Material>(*this);
    m->_name = name.empty() ? _name + " (Instance)" : std::move(name);
    return m;
}

} // namespace engine::render
