/*
 * Turns material names and part plans into the render objects the templates share. A constant
 * table holds the settings; the library builds materials, textures and meshes from it on first
 * request and hands the same object out afterwards. A name goes through the table lookup to
 * make(), which fetches the texture if the entry has one. A part plan goes through unitMesh() and
 * ends as either that plain shape or a copy laid out for its size and material.
 */
#include "content/visuals/MaterialLibrary.h"

#include "content/visuals/Shapes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace content::visuals {

namespace {

using engine::render::Material;
using engine::render::Mesh;
using engine::render::ShaderKind;
constexpr ShaderKind LIT = ShaderKind::LIT;
constexpr ShaderKind UNLIT = ShaderKind::UNLIT;

// Colours are as they show in full sun; lights and lit windows are unlit (they shine at dusk too).
constexpr MaterialSpec SPECS[] = {
    // ---- cars ----
    {"paint", {0.80f, 0.10f, 0.09f, 1}},
    {"glass", {0.07f, 0.09f, 0.13f, 1}},
    {"trim", {0.11f, 0.11f, 0.12f, 1}},
    {"headlight", {1.00f, 0.96f, 0.82f, 1}, UNLIT},
    {"tailLight", {0.42f, 0.03f, 0.03f, 1}, UNLIT},
    {"stopLight", {1.00f, 0.13f, 0.09f, 1}, UNLIT},
    {"turnLight", {0.95f, 0.52f, 0.06f, 1}, UNLIT},
    {SHADOW_MATERIAL, {0.0f, 0.0f, 0.0f, 0.85f}, UNLIT},
    {"tyre", {0.07f, 0.07f, 0.075f, 1}},
    {"rim", {0.68f, 0.70f, 0.73f, 1}},
    {"rimDark", {0.20f, 0.21f, 0.23f, 1}},
    {"chrome", {0.88f, 0.89f, 0.92f, 1}},
    {"carbon", {0.13f, 0.13f, 0.15f, 1}},
    {"plate", {0.92f, 0.92f, 0.86f, 1}},
    // Traffic: a lorry's box, a taxi's roof sign.
    {"cargo", {0.86f, 0.86f, 0.83f, 1}},
    {"taxiSign", {1.00f, 0.86f, 0.30f, 1}, UNLIT},
    // ---- the road ----
    {"asphalt", {0.80f, 0.80f, 0.84f, 1}, LIT, TEXTURE::ASPHALT, {6, 6}},
    {"fadedAsphalt", {1.30f, 1.20f, 1.06f, 1}, LIT, TEXTURE::ASPHALT, {6, 6}},
    {"shoulder", {0.62f, 0.62f, 0.64f, 1}, LIT, TEXTURE::ASPHALT, {6, 6}},
    {"lanePaint", {0.93f, 0.93f, 0.88f, 1}},
    {"fadedPaint", {0.86f, 0.84f, 0.76f, 1}},
    {"centrePaint", {0.98f, 0.76f, 0.10f, 1}},
    // ---- world A: the city at dusk ----
    {"cityGround", {0.20f, 0.21f, 0.22f, 1}, LIT, TEXTURE::ASPHALT, {10, 10}},
    {"concrete", {0.62f, 0.61f, 0.58f, 1}},
    {"tunnelWall", {0.50f, 0.42f, 0.33f, 1}, UNLIT, TEXTURE::NONE, {0, 0}, {0, 0, 0}, false, true},
    {"steel", {0.40f, 0.42f, 0.45f, 1}},
    {"sodiumLamp", {1.00f, 0.64f, 0.20f, 1}, UNLIT},
    {"lampGlow", {1.00f, 0.62f, 0.24f, 0.30f}, UNLIT},
    {"towerLitWindows", {1, 1, 1, 1}, UNLIT, TEXTURE::WARM_WINDOWS, {24, 56}, {0, 0, 0}, true, true},
    {"officeWindows", {1, 1, 1, 1}, UNLIT, TEXTURE::COOL_WINDOWS, {20, 48}, {0, 0, 0}, true, true},
    {"roof", {0.16f, 0.16f, 0.18f, 1}},
    {"beacon", {1.00f, 0.12f, 0.10f, 1}, UNLIT},
    {"signGreen", {0.04f, 0.40f, 0.20f, 1}},
    {"signText", {0.95f, 0.95f, 0.92f, 1}},
    // ---- world B: the desert by day ----
    {"sand", {1.72f, 1.42f, 0.98f, 1}, LIT, TEXTURE::SAND, {4, 4}},
    {"duneSand", {1.80f, 1.40f, 0.92f, 1}, LIT, TEXTURE::SAND, {8, 8}},
    {"redRock", {0.66f, 0.31f, 0.18f, 1}},
    {"darkRock", {0.48f, 0.22f, 0.14f, 1}},
    {"cactus", {0.27f, 0.50f, 0.22f, 1}},
    {"bleachedRail", {0.86f, 0.85f, 0.80f, 1}},
    {"wood", {0.42f, 0.30f, 0.19f, 1}},
    {"wire", {0.12f, 0.12f, 0.12f, 1}},
    {"scrub", {0.52f, 0.50f, 0.28f, 1}},
    // ---- world C: the island bridge ----
    {"bridgeDeck", {0.92f, 0.92f, 0.90f, 1}},
    {"stone", {0.80f, 0.74f, 0.62f, 1}},
    {"lampOff", {0.90f, 0.92f, 0.92f, 1}, UNLIT},
    {"shallowWater", {0.36f, 0.88f, 0.82f, 0.85f}, UNLIT},
    {"water", {0.08f, 0.62f, 0.68f, 1}},
    {"deepWater", {0.04f, 0.24f, 0.52f, 1}},
    {"railing", {0.86f, 0.87f, 0.90f, 1}},
    {"cable", {0.90f, 0.90f, 0.93f, 1}},
    {"buoyRed", {0.92f, 0.16f, 0.10f, 1}},
    {"buoyWhite", {0.95f, 0.95f, 0.95f, 1}},
    {"palmTrunk", {0.50f, 0.37f, 0.23f, 1}},
    {"palmLeaves", {0.18f, 0.55f, 0.17f, 1}},
    {"beachSand", {1.78f, 1.62f, 1.22f, 1}, LIT, TEXTURE::SAND, {4, 4}},
    {"coastHills", {0.30f, 0.48f, 0.30f, 1}},
    // What a name missing from this table shows as.
    {FALLBACK_MATERIAL, {1.0f, 0.0f, 1.0f, 1}, UNLIT},
};

// Takes the last row of the table, so the FALLBACK_MATERIAL entry has to stay at the end: a row
// added after it would become the look of the missing names.
const MaterialSpec& fallbackSpec() {
    return SPECS[std::size(SPECS) - 1];
}

} // namespace

std::span<const MaterialSpec> materialSpecs() {
    return SPECS;
}

const MaterialSpec* findMaterialSpec(std::string_view name) {
    for (const MaterialSpec& spec : SPECS)
        if (name == spec.name) return &spec;
    return nullptr;
}

MaterialLibrary& MaterialLibrary::current() {
    return engine::Runtime::current().service<MaterialLibrary>();
}

std::shared_ptr<Material> MaterialLibrary::make(const MaterialSpec& spec, std::string name) {
    auto m = std::make_shared<Material>(std::move(name), spec.color);
    m->setShader(spec.shader);
    m->setEmission(spec.emission);
    // metresPerRepeat is not used here: partMesh() works it into the mesh's texture coordinates,
    // so a part's material and mesh must be asked for with the same name.
    if (spec.texture != TEXTURE::NONE) m->setTexture(texture(spec.texture));
    return m;
}

const std::shared_ptr<Material>& MaterialLibrary::material(std::string_view name) {
    if (auto it = _materials.find(name); it != _materials.end()) return it->second;
    const MaterialSpec* spec = findMaterialSpec(name);
    if (!spec) {
        _unknown.emplace_back(name);
        engine::Log::warning(fmt::format("Material '{}' is not in the material library "
                                         "(content/visuals/MaterialLibrary.cpp); its parts show "
                                         "in magenta",
                                         name));
        spec = &fallbackSpec();
    }
    // Storing the result under the asked name, fallback included, is what keeps the warning to
    // one: the next request is answered by the lookup at the top. Two unknown names get two
    // separate magenta materials.
    return _materials.emplace(std::string(name), make(*spec, std::string(name))).first->second;
}

const std::shared_ptr<Material>& MaterialLibrary::variant(std::string_view name, std::string_view owner) {
    // The key is also the copy's name: "paint" for owner "roadster" gives "paint (roadster)". An
    // unknown name still passes through material(), so it is warned about and the variant copies
    // the fallback.
    const std::string key = fmt::format("{} ({})", name, owner);
    if (auto it = _variants.find(key); it != _variants.end()) return it->second;
    const std::shared_ptr<Material>& base = material(name);
    return _variants.emplace(key, base->copy(key)).first->second;
}

// One texture per kind, however many materials use it: asphalt, fadedAsphalt, shoulder and
// cityGround share the ASPHALT one.
const std::shared_ptr<engine::render::Texture>& MaterialLibrary::texture(TEXTURE kind) {
    auto it = _textures.find(kind);
    if (it == _textures.end()) it = _textures.emplace(kind, makeTexture(kind)).first;
    return it->second;
}

const std::shared_ptr<Mesh>& MaterialLibrary::unitMesh(PART_SHAPE shape, int segments) {
    const bool round =
        shape == PART_SHAPE::CYLINDER || shape == PART_SHAPE::SPHERE || shape == PART_SHAPE::DISC;
    // The segment count matters only to round shapes. Zeroing it for the rest keeps a box asked
    // for with 8 and with 16 segments on one cache entry.
    const std::pair<int, int> key{static_cast<int>(shape), round ? segments : 0};
    auto it = _units.find(key);
    if (it == _units.end()) it = _units.emplace(key, makeUnitMesh(shape, key.second)).first;
    return it->second;
}

const std::shared_ptr<Mesh>& MaterialLibrary::emptyMesh() {
    // The mesh is empty rather than null because ModelStage::addObject() skips a renderer without
    // a mesh before it gets to the shadow.
    if (!_empty) _empty = std::make_shared<Mesh>("ShadowOnly");
    return _empty;
}

std::shared_ptr<Mesh> MaterialLibrary::partMesh(const PartPlan& plan) {
    const int segments = roundSegments(plan.shape, plan.size);
    const std::shared_ptr<Mesh>& unit = unitMesh(plan.shape, segments);
    const MaterialSpec* spec = findMaterialSpec(plan.material);
    // Unknown names and plain materials use the shared shape. An untextured material can still
    // need its own layout: tunnelWall has no texture but sets faceShade, so it goes on.
    if (!spec || (spec->texture == TEXTURE::NONE && !spec->faceShade)) return unit;
    // Matches on exact size and on the table entry's address, not on its layout values: sand and
    // beachSand both repeat every 4 metres yet get separate meshes. Comparing raw unit pointers
    // works because _units keeps those meshes alive.
    for (const LaidOut& l : _laidOut)
        if (l.unit == unit.get() && l.size == plan.size && l.spec == spec) return l.mesh;
    UvLayout layout{spec->metresPerRepeat, spec->plainTops, spec->faceShade};
    _laidOut.push_back({unit.get(), plan.size, spec, layOut(*unit, plan.size, layout)});
    // Returned by value, unlike the other getters: _laidOut is a vector, and a reference into it
    // would dangle once a later push_back moved its entries.
    return _laidOut.back().mesh;
}

} // namespace content::visuals
