#pragma once
// An image of the interface: a colour over a picture of the interface atlas (its sprite; a plain
// quad without one), drawn whole (SIMPLE), as a nine-slice panel whose corners keep their size
// (SLICED), or partly (FILLED: horizontally from the left or right edge, or as a pie from the
// middle of an edge, clockwise or not, by fillAmount 0..1).
//
// A sprite whose name the atlas does not know is drawn as a plain quad, with one error naming the
// object and the picture.
#include "engine/render/UiTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

using render::FillMethod;
using render::FillOrigin;
using render::ImageType;

class Image : public Graphic {
    LW_COMPONENT(Image)

  public:
    Image() = default;
    explicit Image(glm::vec4 color) : Graphic(color) {}
    Image(Sprite sprite, glm::vec4 color = Colors::white) : Graphic(color), _sprite(std::move(sprite)) {}

    const Sprite& sprite() const { return _sprite; }
    void setSprite(Sprite sprite);

    ImageType type = ImageType::SIMPLE;
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    // LEFT or RIGHT for horizontal fills; the edge a radial fill starts at (TOP: twelve o'clock).
    FillOrigin fillOrigin = FillOrigin::LEFT;
    bool fillClockwise = true;
    // Shrinks the drawn rectangle to the picture's aspect, centred (icons in square or wide slots).
    bool preserveAspect = false;
    // Nine-slice borders are the picture's pixels at canvas scale times this.
    float borderScale = 1.0f;

    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount); // clamped to 0..1

    void draw(DrawContext& context, const render::Rect& screenRect) override;

  private:
    // The picture from `sprites`, looked up again only when the sprite or the atlas changed.
    const SpriteInfo* resolve(const SpriteLibrary& sprites);

    Sprite _sprite;
    float _fillAmount = 1.0f;
    std::uint64_t _resolvedVersion = 0;
    std::optional<SpriteInfo> _resolved;
    bool _reported = false;
};

} // namespace engine::ui
