#pragma once
// A setting of a collider's shape (a box's centre or size). It reads as a glm::vec3 (its x, y and
// z, or the whole vector) and is written whole, by assignment: `box->size = {2, 1, 4};`. Writing a
// single component (`size.x = 2`) does not compile, so that every write counts as a shape edit.
// The physics worlds keep each box's place along the road for their queries, updated when a
// transform reports a change (Transform.h); a collider's own settings have no transform to report
// them, so a world that sees the count of edits move looks at every collider again.
#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class ShapeVector {
  private:
    glm::vec3 _value;

  public:
    ShapeVector(glm::vec3 value = glm::vec3(0.0f)) : _value(value) {}
    // A copy is a new setting, not an edit of a collider in a world.
    ShapeVector(const ShapeVector& other) : _value(other._value) {}
    ShapeVector& operator=(const ShapeVector& other) { return *this = other._value; }
    ShapeVector& operator=(const glm::vec3& value) {
        _value = value;
        ++_edits;
        return *this;
    }

    operator const glm::vec3&() const { return _value; }
    const glm::vec3& value() const { return _value; }
    bool operator==(const glm::vec3& other) const { return _value == other; }

    // The components, to read.
    const float& x = _value.x;
    const float& y = _value.y;
    const float& z = _value.z;

    // Writes of any shape setting so far, in the whole program.
    static std::uint64_t edits() { return _edits; }

  private:
    static inline std::uint64_t _edits = 0;
};

} // namespace engine
