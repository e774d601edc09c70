#pragma once
// The base of most of the game's scene components: a cache of the parts of its object that the
// component reads often, filled by initializeCustomMono().
//
// Every subclass calls initializeCustomMono() as the first step of its awake (right after
// registering itself, for single-instance classes), before anything reads the cache. Since awake
// runs on copies too, a copy of a template fills its own cache; the copy constructor leaves the
// cache empty so that a copy never points at the original's parts.
//
// cGameObject and cTransform are raw pointers: the object and its transform own the component and
// outlive it. The rigid body and box collider can be removed on their own, so they are handles,
// which read empty once that component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class RigidBody;
class BoxCollider;
} // namespace engine

namespace Assets::Source::Utilities {

class CustomMono : public engine::Component {
  public:
    CustomMono() = default;
    CustomMono(const CustomMono& other) : engine::Component(other) {}
    const char* typeName() const override { return "CustomMono"; }

    // Fills the cache from the object this component is attached to.
    void initializeCustomMono();

    engine::GameObject* cGameObject = nullptr;
    engine::Transform* cTransform = nullptr;
    engine::Handle<engine::RigidBody> cRigidBody;     // empty when the object has none
    engine::Handle<engine::BoxCollider> cBoxCollider; // empty when the object has none
};

} // namespace Assets::Source::Utilities
