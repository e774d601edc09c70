#pragma once
// A toolbox for dressing road tiles: named parts placed in a tile's space (x across, y up, z along
// the road), numbered by kind ("Tower_0", "Tower_1", ...), and the pieces the worlds are built of —
// towers with roofs and beacons, lamp posts with their light on the road, sagging wires, cacti,
// palms, rocks. Placements that vary come from a hash of the tile's name and a key, so every tile
// of a kind looks the same each run and different from the other kinds.
#include "content/Parts.h"

#include "engine/core/Transform.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace content::visuals {

class SceneryKit {
  public:
    SceneryKit(engine::Transform* tile, std::string_view seedName);

    engine::Transform* tile() const { return _tile; }
    // A part named `base` followed by "_" and the count of parts of that base so far.
    void numbered(std::string_view base, PART_SHAPE shape, const char* material, glm::vec3 center,
                  glm::vec3 size, glm::vec3 rotation = glm::vec3(0.0f));
    // A part with exactly this name.
    void named(const char* name, PART_SHAPE shape, const char* material, glm::vec3 center, glm::vec3 size,
               glm::vec3 rotation = glm::vec3(0.0f));
    // 0..1, the same for the same tile and key.
    float random(std::uint32_t key) const;
    float between(std::uint32_t key, float low, float high) const { return low + (high - low) * random(key); }

    // A box from `a` to `b` (a beam, a cable, a wire segment) `thickness` across.
    void beam(std::string_view base, const char* material, glm::vec3 a, glm::vec3 b, float thickness,
              PART_SHAPE shape = PART_SHAPE::BOX);
    // A wire hanging between `a` and `b`, sagging by `sag` at its middle, in `segments` straight pieces.
    void wire(std::string_view base, const char* material, glm::vec3 a, glm::vec3 b, float sag, int segments,
              float thickness);
    // A tower block standing on the ground at `foot`: facade, roof slab, and on tall ones a mast with
    // a red beacon.
    void tower(glm::vec3 foot, glm::vec3 size, const char* facade);
    // A street lamp at the road's side `side` (-1 left, +1 right) at `z`: post, arm over the road,
    // lamp head and, at dusk, its pool of light on the road.
    void streetLamp(float side, float z, float postX, const char* postMaterial, const char* lampMaterial,
                    bool pool, const char* postName = nullptr, const char* headName = nullptr);
    // A saguaro: a trunk with up to two arms.
    void cactus(glm::vec3 foot, float height, std::uint32_t key);
    // A palm leaning away from the sea breeze: a trunk in two pieces and a crown of fronds.
    void palm(glm::vec3 foot, float height, std::uint32_t key);
    // A rock (a few flattened balls and a box, red-brown).
    void rock(glm::vec3 foot, float size, std::uint32_t key, const char* material = "redRock");
    // A flat-topped mesa in layers of rock.
    void mesa(glm::vec3 foot, glm::vec3 size);

  private:
    engine::Transform* _tile;
    std::uint32_t _seed;
    std::map<std::string, int, std::less<>> _counts;
};

} // namespace content::visuals
