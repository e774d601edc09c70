#pragma once
// How a surface looks: a colour, an optional texture and an emission (lights, lit windows). A
// material is one object shared by pointer: every renderer that holds it shows a change of its
// colour at once. Use copy() for a material of one's own.
#include "engine/render/CreationOrder.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine::render {

enum class ShaderKind {
    LIT,   // sun, ambient and fog
    UNLIT, // colour and texture as they are (with fog)
};

class Material {
  public:
    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.0f))
        : _name(std::move(name)), _color(color) {}

    const std::string& name() const { return _name; }
    glm::vec4 color() const { return _color; }
    void setColor(glm::vec4 color) { _color = color; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Light the surface gives off by itself, added after lighting (not dimmed by shade or fog).
    glm::vec3 emission() const { return _emission; }
    void setEmission(glm::vec3 emission) { _emission = emission; }
    ShaderKind shader() const { return _shader; }
    void setShader(ShaderKind shader) { _shader = shader; }
    // Drawn after the opaque surfaces and blended, when its colour is not fully opaque.
    bool transparent() const { return _color.a < 0.999f; }
    // Scale of the texture coordinates (tiles the texture).
    glm::vec2 textureScale() const { return _textureScale; }
    void setTextureScale(glm::vec2 scale) { _textureScale = scale; }

    // An independent material with the same settings (the texture stays shared).
    std::shared_ptr<Material> copy(std::string name = {}) const;
    // Rises in the order materials are made (a copy counts as made when copied): the renderer's
    // draw order.
    std::uint64_t creationOrder() const { return _creationOrder.value(); }

  private:
    std::string _name;
    glm::vec4 _color;
    std::shared_ptr<Texture> _texture;
    glm::vec3 _emission{0.0f};
    ShaderKind _shader = ShaderKind::LIT;
    glm::vec2 _textureScale{1.0f};
    CreationOrder _creationOrder;
};

} // namespace engine::render
