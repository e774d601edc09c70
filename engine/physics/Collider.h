#pragma once
// Colliders: the shapes the physics world tests for trigger contacts and queries.
//
// A collider takes part while it is enabled and its object is active in the hierarchy: it joins the
// world in onEnable and leaves it in onDisable (disabling, deactivating the object or a parent,
// destroying). PhysicsWorld.h describes the contacts and queries.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxBounds.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/ShapeVector.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class RigidBody;
class SpanIndex;

class Collider : public Component {
  public:
    Collider();
    // Copies the settings; the copy joins a world on its own. One flag, so no settings struct: a
    // second base would slow the casts the runtime makes of every collider of a pool's copies.
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports contacts (onTriggerEnter/onTriggerExit) and never blocks anything.
    bool isTrigger = false;

    // The RigidBody on this object or, failing that, on the nearest parent that has one. Kept
    // until an object anywhere gains or loses a component or changes parent.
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
    // The world box again after the transform only moved: `box` was made by worldBox() when the
    // transform had the rotation and lossy scale it has now, and the local shape was the same. The
    // answer must be the very box worldBox() would make now.
    virtual void moveBox(OrientedBox& box) const { box = worldBox(); }

    void onEnable() final;
    void onDisable() final;

  private:
    friend class PhysicsWorld;
    friend class SpanIndex;
    // Tells the collider's world that its box may have moved (its transform changed).
    struct Watch final : TransformWatch {
        explicit Watch(Collider& c) : owner(&c) {}
        void worldPlacementChanged() override;
        Collider* owner;
    };
    // The world box as the physics world last made it, with its bounds and what it was made from.
    struct CachedBox {
        OrientedBox box;
        BoxBounds bounds;
        float radius = 0.0f; // of the sphere around the box
        LocalShape shape;
        const Transform* transform = nullptr;
        std::uint64_t version = 0;                  // the transform's worldVersion() then
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // and its rotation and lossy scale
        glm::vec3 scale{1.0f};
        bool made = false;
        bool finite = false;
    };
    CachedBox _cached;
    PhysicsWorld* _world = nullptr;
    std::uint64_t _registration = 0; // 0 while out of the world; new on every registration
    bool _reportedBadShape = false;
    mutable RigidBody* _body = nullptr;
    mutable std::uint64_t _bodyStructure = ~std::uint64_t(0); // GameObject::structureVersion() then
    // The world's query index: whether the box may have changed since the index last placed it,
    // and where the index keeps it.
    static constexpr std::uint32_t notIndexed = ~std::uint32_t(0);
    Watch _watch{*this};
    bool _moved = false;
    bool _indexLong = false;
    std::uint32_t _indexSlot = notIndexed;
    // Where the box was at the world's last step, for sweeping it along this frame's move.
    bool _sampled = false;
    glm::vec3 _sampledCenter{0.0f};
    std::uint64_t _sampledPlacements = 0; // Transform::placementCount() then
};

// A box: `center` and `size` in the object's local space; the world box is the object's transform
// (position, rotation, lossy scale) applied to it, an oriented box. Both are written whole
// (ShapeVector.h).
class BoxCollider final : public Collider {
    LW_COMPONENT(BoxCollider)

  public:
    ShapeVector center{glm::vec3(0.0f)};
    ShapeVector size{glm::vec3(1.0f)};

    OrientedBox worldBox() const override;

  protected:
    LocalShape localShape() const override { return {center, size}; }
    void moveBox(OrientedBox& box) const override;
};

} // namespace engine
