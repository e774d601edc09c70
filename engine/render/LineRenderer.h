#pragma once
// A polyline drawn as a camera-facing ribbon: points, a width and a colour at each end (blended
// along the line's length), in world space or in its object's space. Shown while enabled.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

class LineRenderer : public Component {
    LW_COMPONENT(LineRenderer)

  public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return int(_positions.size()); }
    // Growing keeps the points there and adds points at the origin.
    void setPositionCount(int count);
    // Out-of-range indices are ignored (a warning names the index and the count).
    void setPosition(int index, glm::vec3 position);
    glm::vec3 getPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return _positions; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::vector<glm::vec3> _positions{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
};

} // namespace engine::render
