#pragma once
// The materials, unit meshes and textures the content's templates are drawn with, one set per
// runtime (the templates live per runtime too).
//
// Every material name a part plan uses has one entry in the table of materialSpecs() and one shared
// Material object in the library: every part of that name draws with the same object, so a change
// of its colour shows on every user at once. A car's paint is the exception that proves it: each car
// model asks for a variant of "paint" of its own (its body, roof and trims share it, and so do the
// garage's and the race's copies of that car), so painting one model leaves the others alone.
//
// A name that is not in the table gets the fallback material (bright magenta, so it is seen) and
// one warning naming it.
#include "content/Parts.h"
#include "content/visuals/VisualTextures.h"

#include "engine/core/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content::visuals {

struct MaterialSpec {
    const char* name;
    glm::vec4 color;
    engine::render::ShaderKind shader = engine::render::ShaderKind::LIT;
    TEXTURE texture = TEXTURE::NONE;
    glm::vec2 metresPerRepeat{0.0f}; // world size of one repeat of the texture
    glm::vec3 emission{0.0f};
    bool plainTops = false; // the texture stays off faces pointing up or down (facades)
    bool faceShade = false; // an unlit surface shaded per face by the sun's direction
};

std::span<const MaterialSpec> materialSpecs();
const MaterialSpec* findMaterialSpec(std::string_view name);

inline constexpr const char* SHADOW_MATERIAL = "shadow";
inline constexpr const char* FALLBACK_MATERIAL = "missingMaterial";

class MaterialLibrary final : public engine::Service {
  public:
    static constexpr engine::ServiceOrder order{}; // no phase: reached by calls only
    // The library of the current runtime (made on first use).
    static MaterialLibrary& current();

    // The shared material of `name`; the fallback (with one warning per name) when it has none.
    const std::shared_ptr<engine::render::Material>& material(std::string_view name);
    // A material of `owner`'s own with the settings of `name`, the same object on every call.
    const std::shared_ptr<engine::render::Material>& variant(std::string_view name, std::string_view owner);
    bool has(std::string_view name) const { return findMaterialSpec(name) != nullptr; }
    // Names asked for that are not in the table, in the order first asked.
    const std::vector<std::string>& unknownNames() const { return _unknown; }

    // The mesh a part of `plan` is drawn with: the shared unit mesh of its shape, or for a textured
    // material a mesh whose texture coordinates fit the part's size (shared by parts of that size).
    std::shared_ptr<engine::render::Mesh> partMesh(const PartPlan& plan);
    const std::shared_ptr<engine::render::Mesh>& unitMesh(PART_SHAPE shape, int segments);
    // A mesh without triangles: what a renderer that only casts a ground shadow holds.
    const std::shared_ptr<engine::render::Mesh>& emptyMesh();

  private:
    std::shared_ptr<engine::render::Material> make(const MaterialSpec& spec, std::string name);
    const std::shared_ptr<engine::render::Texture>& texture(TEXTURE kind);

    std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>> _materials;
    std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>> _variants;
    std::vector<std::string> _unknown;
    std::map<std::pair<int, int>, std::shared_ptr<engine::render::Mesh>> _units;
    struct LaidOut {
        const engine::render::Mesh* unit;
        glm::vec3 size;
        const MaterialSpec* spec;
        std::shared_ptr<engine::render::Mesh> mesh;
    };
    std::vector<LaidOut> _laidOut;
    std::map<TEXTURE, std::shared_ptr<engine::render::Texture>> _textures;
    std::shared_ptr<engine::render::Mesh> _empty;
};

} // namespace content::visuals
