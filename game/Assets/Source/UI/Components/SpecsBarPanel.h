#pragma once
// The rating bars of the shown car: speed, handling and braking, each a bar filled to the
// current rating on a 0 to 100 scale, coloured from green toward red as the rating nears its limit,
// a marker at the limit and the rating as a number. Drawn before the first frame and then every
// half second of frame time.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/RectTransform.h"
#include "engine/core/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>
#include <string>

namespace Assets::Source::UI::Components {

class SpecsBarPanel : public Base::BasePanel {
    LW_COMPONENT(SpecsBarPanel)

  public:
    SpecsBarPanel() { panelType = Base::PANEL_TYPE::MISC; }
    SpecsBarPanel(const SpecsBarPanel& other);

    engine::Handle<engine::RectTransform> speedBarParent;
    engine::Handle<engine::ui::Image> speedBarFillImage;
    engine::Handle<engine::ui::Image> speedBarMarkerImage;
    engine::Handle<engine::ui::Text> speedBarValueText;
    engine::Handle<engine::RectTransform> handlingBarParent;
    engine::Handle<engine::ui::Image> handlingBarFillImage;
    engine::Handle<engine::ui::Image> handlingBarMarkerImage;
    engine::Handle<engine::ui::Text> handlingBarValueText;
    engine::Handle<engine::RectTransform> brakingBarParent;
    engine::Handle<engine::ui::Image> brakingBarFillImage;
    engine::Handle<engine::ui::Image> brakingBarMarkerImage;
    engine::Handle<engine::ui::Text> brakingBarValueText;
    glm::vec4 beginColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 endColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Draws one bar: fill = current / 100, colour by current / max, marker at max on the 0 .. 100
    // scale centred on the parent, value text = current. Writes only what differs.
    void updateBar(engine::RectTransform* parentTransform, engine::ui::Image* barFillImage,
                   engine::ui::Image* markerImage, engine::ui::Text* valueText, uint16_t garageValueMax,
                   uint16_t garageValCurrent);
    void drawBars();

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void start() override { drawBars(); }
    void update() override;

  private:
    glm::vec4 _applyColor{1.0f};
    float _mappedValue = 0.0f;
    float _counter = 0.5f;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
