#pragma once
// A rigid body: marks the colliders of its object and of its children as belonging to a moving body,
// which is what trigger contacts need (see PhysicsWorld.h). The game drives every position itself,
// so nothing here is simulated: mass, gravity, kinematic state, constraints and velocity are stored
// for the game code to read and write.
#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// Axes a body is not allowed to move or turn along; a bit set.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) & std::uint32_t(b));
}
constexpr RigidbodyConstraints operator^(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) ^ std::uint32_t(b));
}
// The complement within the defined bits, so `c & ~FreezePositionY` clears one axis.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~std::uint32_t(a) & std::uint32_t(RigidbodyConstraints::FreezeAll));
}
constexpr RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a | b;
}
constexpr RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a & b;
}
constexpr RigidbodyConstraints& operator^=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a ^ b;
}
// Whether every bit of `flags` is set in `set`.
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) == flags;
}
// Whether any bit of `flags` is set in `set`.
constexpr bool hasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) != RigidbodyConstraints::None;
}

class RigidBody final : public Component {
    LW_COMPONENT(RigidBody)

  public:
    RigidBody();
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    glm::vec3 velocity{0.0f};
};

} // namespace engine
