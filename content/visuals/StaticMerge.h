#pragma once
// Static scenery in few draws: the renderers under a template's root that share a material are
// baked into one mesh per material, held by renderers on a new child "Combined" of the root
// (one child per material, named like it); the baked renderers are removed, their part objects
// stay (names, anchors and points keep working). Copies of the template share the baked meshes,
// so two tiles of one kind are one instanced draw per material.
//
// Renderers that cast a ground shadow and those under an inactive object are left alone. The
// engine's combineStaticMeshes does this for scene objects; this one also works on templates.
namespace engine {
class GameObject;
}

namespace content::visuals {

// Returns how many renderers were baked.
int mergeStaticParts(engine::GameObject& root);

} // namespace content::visuals
