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
    NONE = 0,
    FREEZE_POSITION_X = 1u << 1,
    FREEZE_POSITION_Y = 1u << 2,
    FREEZE_POSITION_Z = 1u << 3,
    FREEZE_ROTATION_X = 1u << 4,
    FREEZE_ROTATION_Y = 1u << 5,
    FREEZE_ROTATION_Z = 1u << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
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
    return RigidbodyConstraints(~std::uint32_t(a) & std::uint32_t(RigidbodyConstraints::FREEZE_ALL));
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
    return (set & flags) != RigidbodyConstraints::NONE;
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
    RigidbodyConstraints constraints = RigidbodyConstraints::NONE;
    glm::vec3 velocity{0.0f};
};

} // namespace engine
