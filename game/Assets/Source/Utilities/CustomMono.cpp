#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Assets::Source::Utilities {

// Each call looks the parts up afresh, so repeating it after a body or collider was added or
// replaced brings the cache up to date.
void CustomMono::initializeCustomMono() {
    cGameObject = gameObject();
    cTransform = transform();
    cRigidBody = engine::Handle<engine::RigidBody>(getComponent<engine::RigidBody>());
    cBoxCollider = engine::Handle<engine::BoxCollider>(getComponent<engine::BoxCollider>());
}

} // namespace Assets::Source::Utilities
