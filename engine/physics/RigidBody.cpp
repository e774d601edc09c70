/*
 * Defaulted special members, defined out of line; copying carries over velocity and constraints.
 */
#include "engine/physics/RigidBody.h"

namespace engine {

RigidBody::RigidBody() = default;
RigidBody::RigidBody(const RigidBody& other) = default;
RigidBody::~RigidBody() = default;

} // namespace engine
