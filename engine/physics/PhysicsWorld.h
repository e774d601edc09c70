#pragma once
// Physics contacts (placeholder until the contact system lands): the frame loop calls step().
namespace engine {
class PhysicsWorld {
  public:
    void step() {}
};
} // namespace engine
