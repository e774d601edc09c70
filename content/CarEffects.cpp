#include "content/CarEffects.h"

#include "content/Parts.h"

#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"
#include "game/Assets/Source/Vehicles/Components/SpeedTrailObejct.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace content {

namespace {

using Assets::Source::Vehicles::Components::SkidMarksObject;
using Assets::Source::Vehicles::Components::SpeedTrailObejct;
using SIDE = SkidMarksObject::SKID_SIDE;

// The skid marks' sideways threshold, an offset per reference frame of the marks (see SkidMarks.h).
constexpr float SKID_SIDE_THRESHOLD = 0.15f;

// Sizes of the longest trail at the top speed of the fastest car: a little over the car's length.
constexpr float TRAIL_EXTENSION = 3.0f;

struct Outline {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.8f, 1.4f, 4.2f};
    float bottom() const { return center.y - size.y / 2; }
    float top() const { return center.y + size.y / 2; }
    float rear() const { return center.z - size.z / 2; }
};

// The node called `name` under the car, or a new one at `position`.
engine::Transform* node(engine::Transform* car, const char* name, glm::vec3 position) {
    if (engine::Transform* found = car->find(name)) return found;
    return addNode(car, name, position)->transform();
}

void addSkidMark(engine::Transform* car, const Outline& o, const char* name, SIDE side) {
    const float x = (side == SIDE::LEFT ? -0.42f : 0.42f) * o.size.x;
    engine::GameObject* mark =
        node(car, name, {x, o.bottom() + 0.02f, o.rear() + 0.2f * o.size.z})->gameObject();
    auto* line = mark->addComponent<engine::render::LineRenderer>();
    line->useWorldSpace = false; // the mark bends and grows in its node's space
    line->setPositionCount(2);
    line->startColor = {0.05f, 0.05f, 0.05f, 0.85f};
    line->endColor = {0.05f, 0.05f, 0.05f, 0.0f}; // fades out behind the wheel
    auto* skid = mark->addComponent<SkidMarksObject>();
    skid->skidMarkSide = side;
    // Skids from 3 m/s sideways (an offset of 3 m/s × 1/60 s × 3 per reference frame): full steering
    // on the car with the least handling (4 m/s) skids, a light touch on the best (2.4 m/s) does not.
    skid->minimalSideSpeed = SKID_SIDE_THRESHOLD;
}

void addSpeedTrails(engine::Transform* car, const Outline& o) {
    engine::Transform* root = node(car, "SpeedTrails", {0, o.bottom() + 0.45f * o.size.y, o.rear()});
    auto* trails = root->gameObject()->addComponent<SpeedTrailObejct>();
    trails->startColor = {1.0f, 1.0f, 1.0f, 0.55f};
    trails->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    trails->extensionLength = TRAIL_EXTENSION;
    const glm::vec3 local = root->localPosition();
    const struct {
        const char* name;
        glm::vec3 at; // in the car's space
    } lines[] = {
        // None in the middle: from the chase view it would be a line through the car.
        {"TrailLeft", {-0.46f * o.size.x, local.y, o.rear()}},
        {"TrailRight", {0.46f * o.size.x, local.y, o.rear()}},
    };
    for (const auto& l : lines) {
        engine::GameObject* g = addNode(root, l.name, l.at - local);
        trails->trails.emplace_back(g->addComponent<engine::render::LineRenderer>());
    }
}

// Streaks ahead of the car flying back past it and the chase camera.
void addSpeedEffect(engine::Transform* car, const Outline& o) {
    engine::GameObject* g = addNode(car, SPEED_EFFECT_NODE, {0, o.bottom() + 1.2f, 16.0f}, {0, 180, 0});
    auto* p = g->addComponent<engine::render::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = true;
    p->emissionRate = 90.0f;
    p->startLifetime = 0.55f;
    p->startSpeed = 45.0f;
    p->startSize = 0.06f;
    p->endSize = 0.02f;
    p->startColor = {1.0f, 1.0f, 1.0f, 0.7f};
    p->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    p->coneAngle = 3.0f;
    p->emitterSize = {12.0f, 4.0f, 1.0f};
    p->additive = true;
    p->maxParticles = 60;
}

void addSoundSources(engine::GameObject* car) {
    for (int i = 0; i < 5; ++i) {
        auto* source = car->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // The engine clip is a short seamless loop; the car follows it with its pitch.
        if (i == 0) source->setLoop(true);
    }
}

} // namespace

void addCarEffects(engine::GameObject* car) {
    Outline o;
    if (const auto* box = car->getComponent<engine::BoxCollider>()) {
        o.center = box->center;
        o.size = box->size;
    } else {
        engine::Log::error("Car model '" + car->name() +
                           "' has no box collider: its effects sit at a default size");
    }
    engine::Transform* root = car->transform();
    addSkidMark(root, o, "SkidMarkLeft", SIDE::LEFT);
    addSkidMark(root, o, "SkidMarkRight", SIDE::RIGHT);
    addSpeedTrails(root, o);
    addSpeedEffect(root, o);
    addSoundSources(car);
}

engine::render::ParticleSystem* speedEffectOf(const engine::GameObject* car) {
    if (!car) return nullptr;
    engine::Transform* effect = car->transform()->find(SPEED_EFFECT_NODE);
    return effect ? effect->gameObject()->getComponent<engine::render::ParticleSystem>() : nullptr;
}

} // namespace content
