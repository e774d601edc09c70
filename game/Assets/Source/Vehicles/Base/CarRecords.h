#pragma once
// The plain records the player car holds by value: its wheels, physical set-up, body, dashboard
// and sounds. The assembly fills them before the car's first frame.
#include "game/Assets/Source/Vehicles/Components/Axle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace Assets::Source::Vehicles::Base {

struct CarWheels {
    std::vector<Components::Axle> axles; // front axle first, then rear
    float wheelTurnAngle = 0.0f;         // wheel yaw at full steering, degrees
};

struct CarPhysics {
    float vehicleMass = 0.0f;
    float forwardTiltAmount = 0.0f; // body pitch per unit of drive input, degrees
    float sideTiltAmount = 0.0f;    // body roll per unit of sideways movement per frame, degrees
};

struct CarBody {
    engine::Handle<engine::Transform> vehicleBodyTransform; // the node the tilt module turns
    // The body's mesh object ("BodyMesh"); the renderer's mesh component sits on it.
    engine::Handle<engine::GameObject> vehicleMesh;
    glm::vec4 paintColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct CarDashBoard {
    uint16_t actualRealSpeed = 0; // displayed speed, truncated; written every frame of the race
    uint16_t distanceTravelled = 0;
    uint16_t score = 0;
};

// The car's five sound sources (on the car object, in the order engine, skid, gearbox, crash, hit)
// and the clip each is given when the car starts.
struct CarAudio {
    engine::Handle<engine::AudioSource> engineSource;
    engine::AudioClip engineSoundClip;
    engine::Handle<engine::AudioSource> skidSource;
    engine::AudioClip skidSoundClip;
    engine::Handle<engine::AudioSource> gearBoxSource;
    engine::AudioClip gearShiftSoundClip;
    engine::Handle<engine::AudioSource> crashSoundSource;
    engine::AudioClip crashSoundClip;
    engine::Handle<engine::AudioSource> hitSoundSource;
    engine::AudioClip hitSoundClip;
};

} // namespace Assets::Source::Vehicles::Base
