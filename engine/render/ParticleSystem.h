#pragma once
// A simple particle effect (speed streaks, sparks, dust): particles are emitted at a rate from a box
// around the object, fly along a cone around the object's forward axis, and fade from the start
// colour to the end colour over their life. play() starts emitting, stop() stops emitting (the
// particles in flight live out their life); isPlaying() is true between the two. The pool is made
// once per maxParticles, so a playing effect allocates nothing per frame.
#include "engine/core/Component.h"
#include "engine/render/FrameList.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

class ParticleSystem : public Component {
    LW_COMPONENT(ParticleSystem)

  public:
    bool playOnAwake = true;
    bool looping = true; // otherwise emission stops after `duration` seconds
    float duration = 5.0f;
    float emissionRate = 20.0f; // particles per second
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float coneAngle = 25.0f;     // degrees around the forward axis
    glm::vec3 emitterSize{0.0f}; // box around the object the particles start in
    glm::vec3 gravity{0.0f};     // world units per second squared
    bool additive = false;
    int maxParticles = 200;
    std::uint32_t seed = 1;

    void play();
    void stop();
    void clear();
    bool isPlaying() const { return _playing; }
    int particleCount() const { return int(_alive); }

    // Advances the effect by `dt` seconds (the Rendering service calls it once per frame).
    void simulate(float dt);
    // Appends the live particles (world space).
    void appendTo(std::vector<Particle>& out) const;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    struct Live {
        glm::vec3 position, velocity;
        float age, lifetime;
    };
    void emit();
    float random01();
    std::vector<Live> _pool;
    std::size_t _alive = 0;
    bool _playing = false;
    float _emitDebt = 0.0f;
    float _playTime = 0.0f;
    std::uint32_t _rng = 0;
};

} // namespace engine::render
