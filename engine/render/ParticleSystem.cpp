/*
 * Runs a particle effect on a pool whose first _alive entries are the living particles. play()
 * sizes the pool and seeds the random state, simulate() ages, moves and removes particles before
 * emitting new ones, and appendTo() hands the survivors over for drawing. While enabled, the
 * component is registered with the Rendering service.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::render {

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    // Xorshift never leaves zero, so a zero seed becomes 1. A state already running is kept, so
    // playing again continues the sequence.
    if (_rng == 0) _rng = seed ? seed : 1;
    std::size_t size = std::size_t(std::max(maxParticles, 0));
    if (_pool.size() != size) {
        _pool.resize(size);
        _alive = std::min(_alive, size);
    }
    _playing = true;
    _playTime = 0.0f;
    _emitDebt = 0.0f;
}

void ParticleSystem::stop() {
    _playing = false;
}

void ParticleSystem::clear() {
    _alive = 0;
}

float ParticleSystem::random01() {
    // xorshift32: the effect's own numbers, so particles never shift the game's random draws.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    return float(_rng & 0xffffff) / float(0xffffff);
}

void ParticleSystem::emit() {
    if (_alive >= _pool.size()) return;
    Transform* t = transform();
    glm::vec3 local{(random01() - 0.5f) * emitterSize.x, (random01() - 0.5f) * emitterSize.y,
                    (random01() - 0.5f) * emitterSize.z};
    // A direction in the cone around +z, then into the world.
    float spread = glm::radians(coneAngle) * std::sqrt(random01());
    float around = glm::two_pi<float>() * random01();
    // spread is the angle from +z. The square root above pushes draws outward: a draw of 0.25
    // gives half of coneAngle.
    glm::vec3 dir{std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread)};
    Live& p = _pool[_alive++];
    p.position = t->transformPoint(local);
    p.velocity = t->transformDirection(dir) * startSpeed;
    p.age = 0.0f;
    p.lifetime = std::max(startLifetime, 0.001f);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) return;
    // i advances only past a survivor, because a removal puts an unchecked particle into slot i.
    for (std::size_t i = 0; i < _alive;) {
        Live& p = _pool[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _pool[--_alive]; // order does not matter: swap the last one in
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing) return;
    _playTime += dt;
    if (!looping && _playTime >= duration) {
        _playing = false;
        return;
    }
    // The fraction carries over: 20 per second at dt 0.016 adds 0.32, so the first particle comes
    // on the fourth step. A full pool still spends the debt, so no burst follows later.
    _emitDebt += emissionRate * dt;
    while (_emitDebt >= 1.0f) {
        _emitDebt -= 1.0f;
        emit();
    }
}

void ParticleSystem::appendTo(std::vector<Particle>& out) const {
    for (std::size_t i = 0; i < _alive; ++i) {
        const Live& p = _pool[i];
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        out.push_back({p.position, glm::mix(startSize, endSize, t), glm::mix(startColor, endColor, t)});
    }
}

void ParticleSystem::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void ParticleSystem::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render
