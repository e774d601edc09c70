#pragma once
// The mesh file format for models too large to build in code: a subset of Wavefront OBJ, in our
// axes (+x right, +y up, +z forward), faces listing their corners clockwise seen from outside.
//
//     # comment
//     v x y z [r g b]        a position, with an optional colour (0..1)
//     vt u v                 a texture coordinate
//     f 1 2 3 [4 ...]        a convex face; a corner is v, v/vt or v/vt/vn (vn is ignored), 1-based,
//                            negative numbers count back from the last vertex
//     o, g, s, vn, usemtl, mtllib   accepted and ignored
//
// Faces are flat-shaded: each gets its own vertices and its normal. Errors name the file and line.
#include "engine/core/Result.h"
#include "engine/render/Mesh.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine::render {

Result<std::shared_ptr<Mesh>> loadMeshFile(const std::filesystem::path& path);
// `source` names the text in messages (a file name).
Result<std::shared_ptr<Mesh>> parseMeshText(std::string_view text, std::string_view source);

} // namespace engine::render
