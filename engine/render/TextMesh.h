#pragma once
// Text in the 3D scene (score labels over the road): DejaVu Sans in the object's x-y plane, read
// from the object's -z side, so an object looking along the camera's forward axis faces the camera.
// One font pixel is characterSize / 10 world units: a fontSize of 10 and a characterSize of 1 give
// lines about one unit high.
#include "engine/core/Component.h"
#include "engine/render/UiTypes.h"

#include <glm/glm.hpp>
#include <string>

namespace engine::render {

class TextMesh : public Component {
    LW_COMPONENT(TextMesh)

  public:
    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }
    int fontSize = 13;
    float characterSize = 1.0f;
    glm::vec4 color{1.0f};
    HorizontalAlign horizontal = HorizontalAlign::CENTER;
    VerticalAlign vertical = VerticalAlign::MIDDLE;
    bool bold = false;
    bool richText = true;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::string _text;
};

} // namespace engine::render
