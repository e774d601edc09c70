/*
 * Builds a GL program from a vertex and a fragment source. Each stage is compiled on its own and
 * the two are then linked; the first step that fails ends the build, after the GL objects made so
 * far have been deleted. On success the caller receives the program name and has to delete it.
 */
#include "engine/render/gl/GlShader.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <vector>

namespace engine::render::gl {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character is kept, so the string built below finds a terminator even
    // when GL reports a length of 0.
    std::vector<char> text(std::size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

Result<GLuint> compile(std::string_view name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a null character.
    auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        Log::error(fmt::format("Shader '{}' ({} stage) failed to compile:\n{}", name, stageName, log));
        return Result<GLuint>::failure(
            fmt::format("Shader '{}' ({} stage) failed to compile: {}", name, stageName, log));
    }
    return Result<GLuint>::success(shader);
}

} // namespace

Result<GLuint> compileProgram(std::string_view name, std::string_view vertexSource,
                              std::string_view fragmentSource) {
    auto vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vs) return vs;
    auto fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        glDeleteShader(*vs);
        return fs;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, *vs);
    glAttachShader(program, *fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted, so
    // neither the success nor the failure path below has to handle shaders.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(program, true);
        glDeleteProgram(program);
        Log::error(fmt::format("Shader '{}' failed to link:\n{}", name, log));
        return Result<GLuint>::failure(fmt::format("Shader '{}' failed to link: {}", name, log));
    }
    return Result<GLuint>::success(program);
}

} // namespace engine::render::gl
