#pragma once
// What a component implements to hear of trigger contacts of its object (see PhysicsWorld.h for
// who is told and when). A component that does not derive from it is never called.
namespace engine {

class Collider;

class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider*) {}
    virtual void onTriggerExit(Collider*) {}
};

} // namespace engine
