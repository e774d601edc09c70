#pragma once
// An overlay that lifts when a screen opens: it keeps its image's colour for one second after the
// scene starts, then fades its alpha from `alphaStart` down by `fadeSpeed` per second and removes
// its object when the alpha reaches 0 (with the defaults: 1 s held, gone 0.5 s later).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <glm/vec4.hpp>

namespace Assets::Source::UI::Components {

class FadeInScreen : public engine::Component {
    LW_COMPONENT(FadeInScreen)

  public:
    static constexpr float HOLD_SECONDS = 1.0f;

    float alphaStart = 1.0f;
    float alphaTarget = 0.0f; // not used: the overlay always fades out completely
    float fadeSpeed = 2.0f;   // alpha per second
    engine::Handle<engine::ui::Image> imageToFade;

    bool readyToRelease() const { return _isReadyToRelease; }
    float currentAlpha() const { return _currentAlpha; }

    void visitReferences(engine::ReferenceVisitor& v) override { v(imageToFade); }

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Routine hold();

    glm::vec4 _originalColor{1.0f};
    glm::vec4 _applicationColor{1.0f};
    float _currentAlpha = 1.0f;
    bool _isReadyToRelease = false;
};

} // namespace Assets::Source::UI::Components
