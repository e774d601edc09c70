#pragma once
// Placement of a GameObject: local position, rotation and scale relative to its parent, and the
// world placement derived from the parent chain. See engine/core/Math.h for axes and Euler angles.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>

namespace engine {

enum class Space { SELF, WORLD };

class Transform final : public Component {
  public:
    const char* typeName() const override { return "Transform"; }

    glm::vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(glm::vec3 p) { _localPosition = p; }
    glm::quat localRotation() const { return _localRotation; }
    void setLocalRotation(glm::quat q) { _localRotation = glm::normalize(q); }
    glm::vec3 localEulerAngles() const { return math::eulerAngles(_localRotation); }
    void setLocalEulerAngles(glm::vec3 degrees) { _localRotation = math::euler(degrees); }
    glm::vec3 localScale() const { return _localScale; }
    void setLocalScale(glm::vec3 s) { _localScale = s; }

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(math::euler(degrees)); }
    glm::vec3 lossyScale() const;
    void setPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 forward() const { return rotation() * math::forward; }
    glm::vec3 right() const { return rotation() * math::right; }
    glm::vec3 up() const { return rotation() * math::up; }

    void translate(glm::vec3 delta, Space space = Space::SELF);
    void rotate(glm::vec3 eulerDegrees, Space space = Space::SELF);
    void rotate(glm::vec3 axis, float degrees, Space space = Space::SELF);
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = math::up);

    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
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

  private:
    friend class GameObject;
    friend class Runtime;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

} // namespace engine
