#pragma once
// Static scenery in few draws: the mesh renderers under a root that share a material are baked
// into one mesh per material (MeshBuilder::append with each one's placement relative to the root),
// shown by renderers on a new child "Combined" of the root; the originals are disabled. Renderers
// that cast a ground shadow (things that move) are left alone. Run it once the scenery is placed.
namespace engine {
class GameObject;
}

namespace engine::render {

// Returns how many renderers were merged.
int combineStaticMeshes(GameObject& root);

} // namespace engine::render
