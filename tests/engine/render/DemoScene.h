#pragma once
// A small scene that uses every kind of drawing: a lit box on a plane with its ground shadow, a
// line, a 3D text, particles, and an interface panel (nine-slice) holding a radial fill, a rich
// text and a button. Tests render it and check what lands where.
#include "engine/render/AtlasPacker.h"
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"

#include <memory>

namespace testing_support {

struct DemoScene {
    // Logical size the interface rectangles are laid out for.
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    engine::render::FontSet fonts;
    std::shared_ptr<engine::render::UiAtlas> atlas;
    std::shared_ptr<engine::render::Mesh> ground, box;
    std::shared_ptr<engine::render::Material> groundMaterial, boxMaterial;
    std::vector<glm::vec3> linePoints;
    engine::render::FrameList frame;

    // Rectangles the checks look at.
    engine::render::Rect panel{20, 20, 240, 150};
    engine::render::Rect radial{40, 40, 64, 64};
    engine::render::Rect label{116, 36, 136, 70};
    engine::render::Rect button{40, 118, 200, 40};

    // Fails (with the reason) when the fonts or the atlas cannot be made.
    engine::Status build();
    // Fills `frame` for a picture of `aspect` width / height.
    void fill(float aspect);
};

} // namespace testing_support
