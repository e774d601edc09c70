#pragma once
// Placement of a GameObject: local position, rotation and scale relative to its parent, and the
// world placement derived from the parent chain. See engine/core/Math.h for axes and Euler angles.
//
// The world placement is cached: every transform keeps its local-to-world matrix, world rotation and
// lossy scale, and marks them (and those of everything below it) stale when it moves, turns,
// changes scale or changes parent. Reading a world value refreshes the stale part of the parent chain
// once; after that every read (position(), rotation(), lossyScale(), transformPoint(), the
// colliders' world boxes, a renderer's matrix) is a lookup. The cache is main-thread state, like the
// rest of the scene graph.
//
// Moves and placements. translate() and the rotations move an object; setting a position
// (setPosition, setLocalPosition, setPositionAndRotation, setParent without keeping the world
// placement) places it. The physics world sweeps colliders along their moves over a frame, so a fast
// box cannot jump over a trigger, but not along placements, so a tile lifted from behind the car to
// the front of the road does not pass through everything in between (PhysicsWorld.h).
//
// Watches. A cache of values made from world placements (the physics world's index of collider
// boxes) cannot afford to ask every transform whether it changed before each use. It sets a
// TransformWatch on each transform it keeps values of; the watch is told at the first change of
// the world placement (a change to the transform, a parent, the parent link or a scale) after the
// placement was last worked out, so a cache that reads the placement when it remakes its values
// hears of the next change, and a transform that keeps changing without being read tells it once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>

namespace engine {

enum class Space { SELF, WORLD };

class RectTransform;
class Transform;

// Told when a watched transform's world placement may have changed (see above). Copies watch
// nothing. A watch leaves its transform when it is destroyed or told to; a transform that is
// destroyed first lets go of its watches.
class TransformWatch {
  public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) : TransformWatch() {}
    TransformWatch& operator=(const TransformWatch&) { return *this; }

    // Watches `transform` (null: nothing), leaving the one watched before.
    void watch(Transform* transform);
    void unwatch() { watch(nullptr); }
    Transform* watched() const { return _transform; }

  protected:
    virtual ~TransformWatch() { unwatch(); }
    // Called from inside the change, so it only takes note: it must not change transforms, nor
    // set or end watches.
    virtual void worldPlacementChanged() = 0;

  private:
    friend class Transform;
    Transform* _transform = nullptr;
    TransformWatch* _next = nullptr; // the next watch of the same transform
};

class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override;
    // Objects are copied by making a fresh transform and copying the local placement into it.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    const char* typeName() const override { return "Transform"; }
    std::size_t objectSize() const override { return sizeof(Transform); }

    glm::vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return _localRotation; }
    void setLocalRotation(glm::quat q);
    glm::vec3 localEulerAngles() const { return math::eulerAngles(_localRotation); }
    void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(math::euler(degrees)); }
    glm::vec3 localScale() const { return _localScale; }
    void setLocalScale(glm::vec3 s);

    glm::vec3 position() const { return glm::vec3(world()._matrix[3]); }
    void setPosition(glm::vec3 world);
    glm::quat rotation() const { return world()._rotation; }
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(math::euler(degrees)); }
    // The product of the local scales up the parent chain (exact without rotated non-uniform scales).
    glm::vec3 lossyScale() const { return world()._scale; }
    void setPositionAndRotation(glm::vec3 p, glm::quat q);

    // Local space to world space: parent's matrix * translation * rotation * scale.
    const glm::mat4& localToWorldMatrix() const { return world()._matrix; }
    // World space to local space; a zero scale along an axis maps that axis to 0.
    const glm::mat4& worldToLocalMatrix() const;

    glm::vec3 forward() const { return rotation() * math::forward; }
    glm::vec3 right() const { return rotation() * math::right; }
    glm::vec3 up() const { return rotation() * math::up; }

    void translate(glm::vec3 delta, Space space = Space::SELF);
    void rotate(glm::vec3 eulerDegrees, Space space = Space::SELF);
    void rotate(glm::vec3 axis, float degrees, Space space = Space::SELF);
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = math::up);

    glm::vec3 transformPoint(glm::vec3 local) const {
        return glm::vec3(world()._matrix * glm::vec4(local, 1.0f));
    }
    glm::vec3 inverseTransformPoint(glm::vec3 world) const {
        return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
    }
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    // Hierarchy.
    Transform* parent() const;
    // worldPositionStays: keep the world placement (local values change) or keep the local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* getChild(std::size_t index) const;
    Transform* find(std::string_view childName) const; // direct children; "a/b" walks down
    Transform* root() const;
    bool isChildOf(const Transform* ancestor) const;

    // A rectangle transform (interface objects) or a plain one; chosen when the object is made.
    bool isRect() const { return _isRect; }

    // A number that changes whenever the world placement may have changed: it counts the refreshes
    // of the cached world values, so it moves with any change to this transform, a parent, the
    // parent link or a scale. Caches of values made from the world placement (the physics world's
    // boxes) keep it to know whether they still hold. Reading it refreshes a stale cache.
    std::uint64_t worldVersion() const {
        world();
        return _worldVersion;
    }

    // Placements, for the physics sweep: a counter that grows with every placement anywhere, and
    // whether this transform or a parent was placed after the counter read `since`.
    static std::uint64_t placementCount() { return _placements; }
    bool placedSince(std::uint64_t since) const;

  protected:
    explicit Transform(bool isRect) : _isRect(isRect) {}
    // Marks the cached world values of this transform and everything below it stale.
    void changed();
    void placed();
    // Writes the local position without the rectangle bookkeeping (the layout's own writes).
    void writeLocalPosition(glm::vec3 p);

  private:
    friend class GameObject;
    friend class Runtime;
    friend class RectTransform;
    friend class TransformWatch;

    struct World {
        glm::mat4 _matrix{1.0f};
        glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 _scale{1.0f};
    };
    const World& world() const {
        if (_worldStale) refreshWorld();
        return _world;
    }
    void refreshWorld() const;
    void markStale();
    // After a write to the local position of a rectangle transform: its anchored position follows.
    void localPositionWritten();
    // Copies the local placement (and a rectangle's layout) of `source`, for copies of templates.
    void copyLocalFrom(const Transform& source);

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable World _world;
    mutable glm::mat4 _worldToLocal{1.0f};
    // Stale implies stale below: a child's cache is never fresher than its parent's.
    mutable bool _worldStale = true;
    mutable std::uint64_t _worldVersion = 0; // refreshes of _world so far
    mutable bool _inverseStale = true;
    bool _isRect = false;
    std::uint64_t _placedAt = 0;
    TransformWatch* _watches = nullptr; // a list through TransformWatch::_next; never copied
    static inline std::uint64_t _placements = 0;
};

} // namespace engine
