#pragma once
// Compiling and linking GLSL programs. A failure logs the compiler's or linker's own text and
// comes back as an error naming the program, for the game to stop on.
#include "engine/core/Result.h"

#include <epoxy/gl.h>
#include <string>
#include <string_view>

namespace engine::render::gl {

Result<GLuint> compileProgram(std::string_view name, std::string_view vertexSource,
                              std::string_view fragmentSource);

} // namespace engine::render::gl
