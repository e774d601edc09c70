#pragma once
// The loading spinner: while shown it turns its panel about its own z axis, fills its ring
// clockwise from empty to full and empties it again the other way, at `fillSpeed` per second; after
// `loadingScreenDuration` seconds it hides itself (and the duration starts again from 3 s for the
// next showLoading(true)). Before its first frame it is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class Indicator : public engine::Component {
    LW_COMPONENT(Indicator)

  public:
    static constexpr float DURATION = 3.0f;

    engine::Handle<engine::ui::Image> loadingIndicator; // the ring, radial fill
    engine::Handle<engine::GameObject> anchorIndicator; // shown while loading
    engine::Handle<engine::Transform> loadingPanel;     // turns
    float loadingScreenDuration = DURATION;
    float fillSpeed = 2.0f;      // fill per second
    float rotationSpeed = 30.0f; // degrees per second

    void showLoading(bool shown) { isLoadingShown = shown; }
    bool shown() const { return isLoadingShown; }
    float fill() const { return fillAmount; }
    bool filled() const { return isFilled; }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(loadingIndicator);
        v(anchorIndicator);
        v(loadingPanel);
    }

  protected:
    void start() override { isLoadingShown = true; }
    void update() override;

  private:
    float fillAmount = 0.0f;
    bool isFilled = false;
    bool isLoadingShown = true;
};
