/*
 * Builds the title menu's stage and returns the pieces that other code needs. The view is worked
 * out first, because the camera, the direction of the light and the place of the title all derive
 * from it. The worlds, the turntable, the streaks, the motes and the title then go under one root
 * object, while the camera stands outside it. Nothing is moved here: the root's
 * Laneweaver::Showroom component is given the transforms of the turntable and the streaks.
 */
#include "content/menu/Showroom.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace content::menu {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::render::Material;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;

// The stage: the turntable at the origin, the camera in front of the car, to its right and a
// little above, aimed to the left of it so the car sits right of the menu's panel.
constexpr glm::vec3 CAR_CENTRE{0.0f, 0.75f, 0.0f};
// Needs no particular length, since view() normalizes it; VIEW_DISTANCE alone sets how far away
// the camera stands.
constexpr glm::vec3 VIEW_FROM{0.6f, 0.17f, 0.78f}; // direction from the car to the camera
constexpr float AIM_UP = 1.2f; // metres above the car's centre: the sky gets the top of the picture
constexpr float VIEW_DISTANCE = 14.0f;
constexpr float AIM_LEFT = 2.3f; // metres left of the car's centre
constexpr float FIELD_OF_VIEW = 34.0f;

// The rim (3.22) and the glowing ring (3.4) are derived from this radius, but the streaks start at
// fixed radii of 4.1 and 4.4, so a much larger turntable would run into them.
constexpr float TURNTABLE_RADIUS = 3.1f;
constexpr float TURNTABLE_HEIGHT = 0.18f;
// The car models stand this far above their ground (the race's spawn height).
constexpr float MODEL_GROUND = 0.075f;

// The position is local to the parent, so a piece moves and turns with whatever it hangs from.
GameObject* child(Transform* parent, const char* name, glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* g = GameObject::create(name);
    g->transform()->setParent(parent, false);
    g->transform()->setLocalPosition(position);
    return g;
}

// Each call makes a material of its own, so recolouring one piece leaves the others as they are.
MeshRenderer* addMesh(GameObject* g, std::shared_ptr<engine::render::Mesh> mesh, glm::vec4 color,
                      const char* name) {
    return g->addComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(name, color));
}

// Both directions have unit length. `right` is level and square to the line from the eye to the
// car, not to `forward`, which is aimed off the car.
struct View {
    glm::vec3 eye, forward, right;
};

View view() {
    View v;
    // With the present constants the eye is at about (8.4, 3.1, 10.9).
    v.eye = CAR_CENTRE + glm::normalize(VIEW_FROM) * VIEW_DISTANCE;
    const glm::vec3 toCar = glm::normalize(CAR_CENTRE - v.eye);
    v.right = glm::normalize(glm::cross(engine::math::up, toCar));
    // Aiming 2.3 m to the left of the car moves the car to the right of the picture by about 9
    // degrees, as seen from 14 m. `right` has to be known before this.
    v.forward = glm::normalize(CAR_CENTRE - v.right * AIM_LEFT + glm::vec3(0, AIM_UP, 0) - v.eye);
    return v;
}

GameObject* addCamera(const View& v) {
    GameObject* g = GameObject::create("MainCamera");
    g->setTag("MainCamera");
    g->transform()->setPositionAndRotation(v.eye, engine::math::lookRotation(v.forward));
    auto* camera = g->addComponent<engine::render::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->nearClipPlane = 0.3f;
    // Beyond the 75 m at which the worlds' fog is complete, so the far plane cuts off only what
    // the haze already hides.
    camera->farClipPlane = 120.0f;
    return g;
}

// Each world carries its own RenderSettings, so switching the active world object changes the sky,
// fog, light and floor together.
GameObject* addWorld(Transform* parent, const WorldLook& look) {
    GameObject* g = child(parent, look.objectName);
    g->addComponent<engine::render::RenderSettings>()->environment = look.environment;
    addMesh(child(g->transform(), "Floor"), MeshBuilder("ShowroomFloor").plane(240, 240).build(), look.floor,
            "ShowroomFloor");
    return g;
}

// A graphite disc with a lighter rim, its soft shadow on the floor, and a glowing ring round it.
GameObject* addTurntable(Transform* parent) {
    // Each cylinder is raised by half its height to stand on the floor, so the rim's top is at
    // 0.08 and the disc's at 0.18. Their colours are in the mesh, which is why the material is
    // white.
    GameObject* table = child(parent, "Turntable");
    MeshBuilder b("Turntable");
    b.cylinder(TURNTABLE_RADIUS + 0.12f, 0.08f, 48, {0.55f, 0.58f, 0.64f, 1.0f},
               glm::translate(glm::mat4(1.0f), {0, 0.04f, 0}));
    b.cylinder(TURNTABLE_RADIUS, TURNTABLE_HEIGHT, 48, {0.16f, 0.17f, 0.2f, 1.0f},
               glm::translate(glm::mat4(1.0f), {0, TURNTABLE_HEIGHT / 2, 0}));
    MeshRenderer* disc = addMesh(child(table->transform(), "Disc"), b.build(), glm::vec4(1.0f), "Turntable");
    disc->castsBlobShadow = true;
    disc->shadowSize = glm::vec2((TURNTABLE_RADIUS + 1.8f) * 2.0f);
    disc->shadowOpacity = 0.65f;

    // A child of the showroom rather than of the turntable, so it does not turn with the disc.
    auto* ring = child(parent, "TurntableGlow", {0, 0.03f, 0})->addComponent<engine::render::LineRenderer>();
    constexpr int points = 64;
    ring->useWorldSpace = false;
    ring->loop = true;
    ring->setPositionCount(points);
    for (int i = 0; i < points; ++i) {
        // Divides by the number of points, not by one less: the last point stops at 63/64 of the
        // circle and `loop` draws the closing piece. Reaching the full circle would put two points
        // in the same place.
        const float a = glm::two_pi<float>() * float(i) / float(points);
        ring->setPosition(
            i, {std::cos(a) * (TURNTABLE_RADIUS + 0.3f), 0, std::sin(a) * (TURNTABLE_RADIUS + 0.3f)});
    }
    ring->startWidth = ring->endWidth = 0.06f;
    ring->startColor = ring->endColor = {0.45f, 0.85f, 1.0f, 0.85f};
    return table;
}

// Two ribbons of light spiralling up round the turntable, each fading out towards its end.
GameObject* addStreaks(Transform* parent) {
    GameObject* streaks = child(parent, "LightStreaks");
    struct Streak {
        float startAngle, radius0, radius1, height0, height1;
        glm::vec4 color;
    };
    // The start angles are about half a turn apart, so the ribbons lie on opposite sides.
    const Streak plan[] = {{0.6f, 4.1f, 5.6f, 0.1f, 1.9f, {0.4f, 0.85f, 1.0f, 0.95f}},
                           {3.7f, 4.4f, 6.2f, 0.05f, 1.2f, {1.0f, 0.62f, 0.25f, 0.95f}}};
    for (const Streak& s : plan) {
        auto* line = child(streaks->transform(), "Streak")->addComponent<engine::render::LineRenderer>();
        constexpr int points = 40;
        // Local points let the ribbons follow their parent when it is turned.
        line->useWorldSpace = false;
        line->setPositionCount(points);
        for (int i = 0; i < points; ++i) {
            // An open line, so here t has to reach exactly 1 at the last point, where the colour
            // has faded out.
            const float t = float(i) / float(points - 1);
            const float a = s.startAngle + t * 2.4f;
            const float r = glm::mix(s.radius0, s.radius1, t);
            // The radius grows evenly but the height with the square of t, so a ribbon starts flat
            // and then climbs: halfway along, the first is at radius 4.85 but only 0.55 high.
            line->setPosition(i, {std::cos(a) * r, glm::mix(s.height0, s.height1, t * t), std::sin(a) * r});
        }
        line->startWidth = 0.07f;
        line->endWidth = 0.02f;
        line->startColor = s.color;
        line->endColor = {s.color.r, s.color.g, s.color.b, 0.0f};
    }
    return streaks;
}

void addMotes(Transform* parent) {
    GameObject* g = child(parent, "Motes", {0, 0.2f, 0});
    // Points the emitter's forward axis up so that the motes rise. The second argument is needed
    // because the usual up direction would be parallel to the new forward.
    g->transform()->setRotation(engine::math::lookRotation(engine::math::up, engine::math::forward));
    auto* p = g->addComponent<engine::render::ParticleSystem>();
    p->emitterSize = {9.0f, 9.0f, 0.2f}; // in the emitter's turn: across the floor
    // 14 motes a second living 6 seconds make about 84 at a time, which stays below maxParticles;
    // raising either value far enough would reach that limit. At this speed a mote travels about
    // 2.7 m.
    p->emissionRate = 14.0f;
    p->startLifetime = 6.0f;
    p->startSpeed = 0.45f;
    p->coneAngle = 20.0f;
    p->startSize = 0.07f;
    p->endSize = 0.02f;
    p->startColor = {1.0f, 0.86f, 0.55f, 0.9f};
    p->endColor = {1.0f, 0.6f, 0.3f, 0.0f};
    p->additive = true;
    p->maxParticles = 120;
}

// The game's name standing behind the car, facing the camera: a warm white face over a few dark
// layers stepped down, right and back, so the letters read as solid over any sky.
GameObject* addTitle(Transform* parent, const View& v) {
    // The view direction without its vertical part, so the letters stand upright although the
    // camera looks slightly down.
    const glm::vec3 back = glm::normalize(glm::vec3(v.forward.x, 0.0f, v.forward.z));
    const glm::vec3 at = CAR_CENTRE + back * 9.0f + glm::vec3(0, 3.4f, 0) + v.right * 0.2f;
    GameObject* title = child(parent, "Title3D", at);
    title->transform()->setRotation(engine::math::lookRotation(back));
    constexpr int layers = 6;
    // Runs from the deepest layer to the face, so "Face" is the last child. Local z points away
    // from the camera: layer 5 sits 0.11 right, 0.11 down and 0.15 back, and its colour is 1.4
    // times the base tone.
    for (int i = layers - 1; i >= 0; --i) {
        const float step = float(i);
        GameObject* layer = child(title->transform(), i == 0 ? "Face" : "Depth",
                                  {0.022f * step, -0.022f * step, 0.03f * step});
        auto* text = layer->addComponent<engine::render::TextMesh>();
        text->setText("LANEWEAVER");
        text->fontSize = 64;
        text->characterSize = 0.2f;
        text->bold = true;
        text->color = i == 0 ? glm::vec4(1.0f, 0.95f, 0.85f, 1.0f)
                             : glm::vec4(glm::vec3(0.07f, 0.09f, 0.16f) * (1.0f + 0.08f * step), 1.0f);
    }
    return title;
}

} // namespace

ShowroomParts buildShowroom(WORLD_TYPE world) {
    ShowroomParts parts;
    const View v = view();
    parts.camera = addCamera(v);
    GameObject* root = GameObject::create("Showroom");
    // The light travels away from the camera, to the right and down, so the side of the car that
    // the camera sees is lit.
    const glm::vec3 sunTravel = glm::normalize(v.forward * 0.55f + v.right * 0.6f + glm::vec3(0, -0.9f, 0));
    const auto looks = worldLooks(sunTravel);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        parts.worlds[i] = addWorld(root->transform(), looks[i]);
        // All the worlds are built and only the matching one is left active; a value that is in
        // none of the looks would leave the stage without sky and floor.
        parts.worlds[i]->setActive(looks[i].world == world);
    }
    GameObject* table = addTurntable(root->transform());
    GameObject* streaks = addStreaks(root->transform());
    addMotes(root->transform());
    parts.title = addTitle(root->transform(), v);
    // The same height as carHeight below, 0.18 + 0.075 = 0.255; the two must agree for the car to
    // rest on the disc.
    parts.carStand = {0, TURNTABLE_HEIGHT + MODEL_GROUND, 0};
    parts.showroom = root->addComponent<Laneweaver::Showroom>();
    parts.showroom->carHeight = TURNTABLE_HEIGHT + MODEL_GROUND;
    parts.showroom->turntable = table->transform();
    parts.showroom->streaks = streaks->transform();
    return parts;
}

} // namespace content::menu
