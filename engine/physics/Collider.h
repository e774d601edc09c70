#pragma once
// Colliders: the shapes the physics world tests for trigger contacts and queries.
//
// A collider takes part while it is enabled and its object is active in the hierarchy: it joins the
// world in onEnable and leaves it in onDisable (disabling, deactivating the object or a parent,
// destroying). PhysicsWorld.h describes the contacts and queries.
#include "engine/core/Component.h"
#include "engine/physics/BoxBounds.h"
#include "engine/physics/BoxGeometry.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
  public:
    Collider();
    // Copies the settings; the copy joins a world on its own. One flag, so no settings struct: a
    // second base would slow the casts the runtime makes of every collider of a pool's copies.
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports contacts (onTriggerEnter/onTriggerExit) and never blocks anything.
    bool isTrigger = false;

    // The RigidBody on this object or, failing that, on the nearest parent that has one.
    RigidBody* attachedRigidbody() const;
    // The shape in world space, from the object's current transform.
    virtual OrientedBox worldBox() const = 0;
    // Whether the collider is currently registered with a physics world.
    bool inWorld() const { return _world != nullptr; }

  protected:
    // The collider's own settings its world box is made from, besides the transform: the physics
    // world keeps the box it made and makes it again only when these or the transform changed.
    struct LocalShape {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        bool operator==(const LocalShape&) const = default;
    };
    virtual LocalShape localShape() const = 0;

    void onEnable() final;
    void onDisable() final;

  private:
    friend class PhysicsWorld;
    // The world box as the physics world last made it, with its bounds and what it was made from.
    struct CachedBox {
        OrientedBox box;
        BoxBounds bounds;
        float radius = 0.0f; // of the sphere around the box
        LocalShape shape;
        const Transform* transform = nullptr;
        std::uint64_t version = 0; // the transform's worldVersion() then
        bool made = false;
        bool finite = false;
    };
    CachedBox _cached;
    PhysicsWorld* _world = nullptr;
    std::uint64_t _registration = 0; // 0 while out of the world; new on every registration
    bool _reportedBadShape = false;
    // Where the box was at the world's last step, for sweeping it along this frame's move.
    bool _sampled = false;
    glm::vec3 _sampledCenter{0.0f};
    std::uint64_t _sampledPlacements = 0; // Transform::placementCount() then
};

// A box: `center` and `size` in the object's local space; the world box is the object's transform
// (position, rotation, lossy scale) applied to it, an oriented box.
class BoxCollider final : public Collider {
    LW_COMPONENT(BoxCollider)

  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    OrientedBox worldBox() const override;

  protected:
    LocalShape localShape() const override { return {center, size}; }
};

} // namespace engine
