// World A, the city highway at dusk: concrete barriers, sodium lamps on both sides with their
// pools of orange light, and a skyline of tower blocks with lit windows that thins into the haze.
#include "content/visuals/Scenery.h"
#include "content/visuals/SceneryKit.h"

namespace content::visuals {

namespace {

using S = PART_SHAPE;
// Length of a tile along the road. Parts are centred on z 0, so a tile covers z -30 to 30.
constexpr float L = 60.0f;

void sides(SceneryKit& k, bool lamps) {
    // The ground's inner edge is at x 9, under the barrier's foot, which spans 8.49 to 9.11, so
    // the seam stays hidden.
    k.named("GroundLeft", S::BOX, "cityGround", {-84.5f, -0.12f, 0}, {151, 0.1f, L});
    k.named("GroundRight", S::BOX, "cityGround", {84.5f, -0.12f, 0}, {151, 0.1f, L});
    // New Jersey barriers: a broad foot and a narrower wall.
    k.named("BarrierLeft", S::BOX, "concrete", {-8.8f, 0.18f, 0}, {0.62f, 0.36f, L});
    k.named("BarrierTopLeft", S::BOX, "concrete", {-8.8f, 0.63f, 0}, {0.3f, 0.56f, L});
    k.named("BarrierRight", S::BOX, "concrete", {8.8f, 0.18f, 0}, {0.62f, 0.36f, L});
    k.named("BarrierTopRight", S::BOX, "concrete", {8.8f, 0.63f, 0}, {0.3f, 0.56f, L});
    if (!lamps) return;
    // Staggered: every 30 m on each side, the right side half a spacing on.
    k.streetLamp(-1, -15, 9.5f, "steel", "sodiumLamp", true, "LampPostLeft_0", "LampHeadLeft_0");
    k.streetLamp(-1, 15, 9.5f, "steel", "sodiumLamp", true, "LampPostLeft_1", "LampHeadLeft_1");
    k.streetLamp(1, 0, 9.5f, "steel", "sodiumLamp", true, "LampPostRight_0", "LampHeadRight_0");
    // This post stands right on the tile's near edge. A matching one at z 30 would double up with
    // the next tile's post when tiles are laid end to end.
    k.streetLamp(1, -30, 9.5f, "steel", "sodiumLamp", true, "LampPostRight_1", "LampHeadRight_1");
}

const char* facade(SceneryKit& k, std::uint32_t key) {
    return k.random(key) < 0.55f ? "towerLitWindows" : "officeWindows";
}

// Blocks in rows beside the road: a near row, a taller row behind it and a far skyline.
// `nearFrom` is how far from the road's centre the near row starts.
void skyline(SceneryKit& k, float side, std::uint32_t key, float nearFrom = 26.0f, bool nearRow = true) {
    if (nearRow)
        for (int i = 0; i < 3; ++i) {
            // The key stands for one side of one tile kind, and each row multiplies it by its own
            // factor: for key 1 the near row draws from 31 on, the second from 57 and the skyline
            // tower from 91.
            const std::uint32_t kk = key * 31 + static_cast<std::uint32_t>(i);
            const glm::vec3 size{k.between(kk, 11, 17), k.between(kk + 1, 9, 46), k.between(kk + 2, 11, 17)};
            // Half the width is added so that the drawn setback is measured to the face toward the
            // road: a wide block grows away from the road, not onto it.
            const float x = side * (nearFrom + size.x / 2 + k.between(kk + 3, 0, 6));
            k.tower({x, 0, -20.0f + 20.0f * static_cast<float>(i)}, size, facade(k, kk + 4));
        }
    for (int i = 0; i < 2; ++i) {
        const std::uint32_t kk = key * 57 + static_cast<std::uint32_t>(i);
        const glm::vec3 size{k.between(kk, 16, 24), k.between(kk + 1, 40, 95), k.between(kk + 2, 16, 22)};
        // The default near row ends at 26 + 6 + 17 = 49 at most, short of the 52 where this row
        // can begin.
        const float x = side * (k.between(kk + 3, 52, 68) + size.x / 2);
        k.tower({x, 0, -15.0f + 30.0f * static_cast<float>(i)}, size, facade(k, kk + 4));
    }
    const std::uint32_t kk = key * 91;
    const glm::vec3 size{k.between(kk, 22, 30), k.between(kk + 1, 70, 130), k.between(kk + 2, 20, 28)};
    // Here the drawn distance is to the tower's centre. At most 12 off the middle and 28 deep, it
    // reaches z 26 and stays within its tile.
    k.tower({side * k.between(kk + 3, 105, 130), 0, k.between(kk + 4, -12, 12)}, size, facade(k, kk + 5));
}

void signBoard(SceneryKit& k, const char* name, float x, float y, float z, float width) {
    k.named(name, S::BOX, "signGreen", {x, y, z}, {width, 1.8f, 0.15f});
    // White lines of lettering and a border on the side the drivers see.
    const float face = z - 0.09f;
    // The strips are 3 cm thick and centred 9 cm before the board's middle, so they lie on its
    // surface, 7.5 cm out. Offsets and lengths scale with the width, which keeps the left ends of
    // both lines nearly level at 0.4 of the width from the centre.
    k.numbered("SignText", S::BOX, "signText", {x - width * 0.1f, y + 0.35f, face},
               {width * 0.6f, 0.22f, 0.03f});
    k.numbered("SignText", S::BOX, "signText", {x - width * 0.18f, y - 0.2f, face},
               {width * 0.45f, 0.22f, 0.03f});
    k.numbered("SignText", S::BOX, "signText", {x + width * 0.36f, y - 0.45f, face}, {0.18f, 0.5f, 0.03f});
}

void gantry(SceneryKit& k, float z) {
    k.named("SignGantryPostLeft", S::BOX, "steel", {-9.5f, 3.75f, z}, {0.35f, 7.5f, 0.35f});
    k.named("SignGantryPostRight", S::BOX, "steel", {9.5f, 3.75f, z}, {0.35f, 7.5f, 0.35f});
    k.named("SignGantryBeam", S::BOX, "steel", {0, 7.3f, z}, {19.4f, 0.45f, 0.45f});
    k.named("SignGantryBrace", S::BOX, "steel", {0, 6.8f, z + 0.3f}, {19.4f, 0.12f, 0.12f});
    // The boards hang from 5.2 to 7.0 m above the road and leave 1.8 m between them.
    signBoard(k, "SignBoard", 3.6f, 6.1f, z - 0.3f, 5.4f);
    signBoard(k, "SignBoard_1", -3.6f, 6.1f, z - 0.3f, 5.4f);
}

} // namespace

// Each kind passes its own pair of skyline keys, 1 to 8, so that the tiles don't share a row of
// towers. A new kind needs a case and fresh keys; a kind without a case gets no scenery here.
void addCityScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind) {
    SceneryKit k(tile, tileName);
    switch (kind) {
    case TILE_SCENERY::HIGHWAY_STRAIGHT:
        sides(k, true);
        gantry(k, 20);
        skyline(k, -1, 1);
        skyline(k, 1, 2);
        break;
    case TILE_SCENERY::HIGHWAY_OVERPASS:
        sides(k, true);
        k.named("OverpassDeck", S::BOX, "concrete", {0, 7.6f, 0}, {60, 1.2f, 11});
        k.named("OverpassBeam", S::BOX, "steel", {0, 6.85f, 0}, {60, 0.3f, 9});
        k.named("OverpassRailing", S::BOX, "concrete", {0, 8.7f, -5.3f}, {60, 1.0f, 0.3f});
        k.named("OverpassRailingFar", S::BOX, "concrete", {0, 8.7f, 5.3f}, {60, 1.0f, 0.3f});
        // The pillars end at 6.9, inside the beam that spans 6.7 to 7.0 and carries the deck.
        k.named("OverpassPillarLeft", S::BOX, "concrete", {-11, 3.45f, 0}, {1.4f, 6.9f, 1.4f});
        k.named("OverpassPillarRight", S::BOX, "concrete", {11, 3.45f, 0}, {1.4f, 6.9f, 1.4f});
        k.named("OverpassLamp", S::BOX, "sodiumLamp", {0, 6.62f, -3.5f}, {8, 0.12f, 0.3f});
        skyline(k, -1, 3);
        skyline(k, 1, 4);
        break;
    case TILE_SCENERY::HIGHWAY_TUNNEL:
        // No street lamps here: at 9.5 m they would stick through the roof, whose underside is at
        // 7.2.
        sides(k, false);
        k.named("TunnelWallLeft", S::BOX, "tunnelWall", {-9.6f, 3.6f, 0}, {1.2f, 7.2f, L});
        k.named("TunnelWallRight", S::BOX, "tunnelWall", {9.6f, 3.6f, 0}, {1.2f, 7.2f, L});
        k.named("TunnelRoof", S::BOX, "tunnelWall", {0, 7.6f, 0}, {20.4f, 0.8f, L});
        k.named("TunnelPortal", S::BOX, "concrete", {0, 9.0f, -29.5f}, {22.4f, 2.4f, 1.0f});
        k.named("TunnelPortalFar", S::BOX, "concrete", {0, 9.0f, 29.5f}, {22.4f, 2.4f, 1.0f});
        // Strips 5 m long every 10 m from -25 to 25. The next tile's first one falls at 35, so the
        // rhythm runs on across the seam.
        for (int i = 0; i < 6; ++i)
            k.numbered("TunnelLights", S::BOX, "sodiumLamp",
                       {0, 7.15f, -25.0f + 10.0f * static_cast<float>(i)}, {0.5f, 0.12f, 5.0f});
        k.named("Tower_Tunnel", S::BOX, "officeWindows", {-32, 34, 0}, {20, 68, 20});
        // The left side goes without its near row because Tower_Tunnel already fills x -42 to -22
        // there.
        skyline(k, -1, 5, 46.0f, false);
        skyline(k, 1, 6);
        break;
    case TILE_SCENERY::HIGHWAY_EXIT:
        sides(k, true);
        // Turned by 180 degrees, the wedge climbs along the road, from the ground at z -10 to 3 m
        // at the tile's far end.
        k.named("ExitRamp", S::WEDGE, "asphalt", {13, 1.5f, 10}, {5, 3, 40}, {0, 180, 0});
        k.named("ExitSign", S::BOX, "signGreen", {10.2f, 5, -20}, {3, 1.5f, 0.15f});
        k.named("ExitSignPost", S::BOX, "steel", {10.2f, 2.1f, -19.9f}, {0.2f, 4.2f, 0.2f});
        skyline(k, -1, 7);
        // The blocks on the ramp's side start 4 m further out than usual.
        skyline(k, 1, 8, 30.0f);
        break;
    default:
        break;
    }
}

} // namespace content::visuals
