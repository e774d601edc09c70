/*
 * Holds the shader text for four programs: meshes, sky, effects and interface. Attribute locations
 * are fixed in the text, so the vertex array setup in C++ has to use the same numbers and formats.
 * Mesh and effect shaders pass on the offset from the camera and derive fog from its length alike:
 * with start 10, end 30 and the switch at 1, a distance of 20 gives a factor of 0.5. The mesh pass
 * hands over the sky's horizon colour as fog colour, so distant meshes fade towards it.
 */
#pragma once
// The renderer's GLSL programs (OpenGL 3.3 core).
namespace engine::render::gl::shaders {

// Meshes, instanced: one world matrix per instance in attributes 4..7.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aWorld;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uTextureScale;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vFromCamera;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = transpose(inverse(mat3(aWorld))) * aNormal;
    vColor = aColor;
    vUv = aUv * uTextureScale;
    // The offset interpolates exactly across large faces; its length would not.
    vFromCamera = world.xyz - uCameraPosition;
}
)";

// Interpolation shortens normals, so they are normalized again before the light is computed:
// ambient 0.2, sun 1.0 and a dot product of 0.5 give 0.7. Unlit materials use a light of 1.
// Emission is added after lighting, so it shows in the dark, and fog comes last and covers it too,
// leaving alpha unchanged. The lower bound of 0.001 prevents a division by zero when fog starts
// and ends at the same distance.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vFromCamera;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform float uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, on
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 light = vec3(1.0);
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        light = uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
    }
    vec3 c = base.rgb * light + uEmission;
    float vDistance = length(vFromCamera);
    float f = uFog.z * clamp((vDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(c, uFogColor, f), base.a);
}
)";

// A full-screen triangle that shades the sky from the view direction of each pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vClip = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is unprojected at the near and far planes, and the difference of the two points is
// the view direction, whatever the camera's position. The division by w must come before the
// subtraction under a perspective projection. At or below the horizon t is 0, at dir.y = 0.275 it
// is 0.5, and from 0.55 up it is 1. Without a camera the horizon colour fills the screen and the
// matrix is not used.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uHasCamera;
out vec4 fragColor;
void main() {
    if (uHasCamera < 0.5) { fragColor = vec4(uHorizon, 1.0); return; }
    vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = smoothstep(0.0, 0.55, dir.y);
    fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

// Lines, particles, 3D text and ground shadows: positions in world space, a colour and a texture.
inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out vec3 vFromCamera;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vFromCamera = aPosition - uCameraPosition;
}
)";

// uMode 0: textured colour; 1: a round blob whose softness is uSoftness (shadows, default particles).
inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vFromCamera;
uniform sampler2D uTexture;
uniform float uMode;
uniform float uSoftness;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uFogFadesAlpha;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode > 0.5) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(1.0 - uSoftness, 1.0, r);
    } else {
        c *= texture(uTexture, vUv);
    }
    float f = uFog.z * clamp((length(vFromCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    if (uFogFadesAlpha > 0.5) c.a *= 1.0 - f; else c.rgb = mix(c.rgb, uFogColor, f);
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// The interface: pixels with the origin at the top-left corner; images and glyphs in one list.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vGlyph = aGlyph;
}
)";

// All vertices of a glyph carry the flag 1, so interpolation leaves it unchanged and 0.5 separates
// the two cases. Choosing the texture per fragment lets images and glyphs share one draw and keep
// their order.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uAtlas;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec4 t = vGlyph > 0.5 ? texture(uGlyphs, vUv) : texture(uAtlas, vUv);
    fragColor = vColor * t;
}
)";

} // namespace engine::render::gl::shaders
