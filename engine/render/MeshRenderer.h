#pragma once
// Draws a mesh with a material at its object's placement, optionally with a soft ground shadow.
//
// sharedMaterial is the material as shared with every other renderer that holds it (changing its
// colour shows everywhere); material() gives this renderer a copy of its own on first use and
// returns that from then on.
#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine::render {

// What a copy of a renderer takes, whole.
struct MeshRendererSettings {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    // A dark ellipse on the ground under the object: its size across (x, z in the object's own
    // turn; zero means the mesh's bounds times the scale, a little larger) and opacity.
    bool castsBlobShadow = false;
    glm::vec2 shadowSize{0.0f};
    float shadowOpacity = 0.6f;
};

class MeshRenderer : public Component, public MeshRendererSettings {
    LW_COMPONENT(MeshRenderer)

  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> withMesh, std::shared_ptr<Material> withMaterial)
        : MeshRendererSettings{.mesh = std::move(withMesh), .sharedMaterial = std::move(withMaterial)} {}
    // A copy shares the materials; its own material() makes a fresh copy for it.
    MeshRenderer(const MeshRenderer& other) : Component(other), MeshRendererSettings(other) {}

    // This renderer's own material (copied from sharedMaterial on first use).
    const std::shared_ptr<Material>& material();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class Members<MeshRenderer>;
    bool _ownsMaterial = false;
    MemberSlot memberSlot; // in the rendering's list: pooled cars' renderers come and go every frame
};

} // namespace engine::render
