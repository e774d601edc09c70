/*
 * Turns the garage's speed, handling and braking ratings into bars by polling. awake prepares the
 * fill images; update counts frame time down and calls drawBars, which reads each rating and its
 * limit from the garage master and hands them to updateBar with that bar's elements. updateBar
 * compares before it writes, so a tick with unchanged ratings leaves the elements alone. Elements
 * may be missing: awake logs them and updateBar skips them.
 */
#include "game/Assets/Source/UI/Components/SpecsBarPanel.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <iterator>

namespace Assets::Source::UI::Components {

namespace {
constexpr float REFRESH_SECONDS = 0.5f;
}

// Copies the element handles and the two colours. The countdown, the scratch text and the last
// computed colour start from their defaults in the copy.
SpecsBarPanel::SpecsBarPanel(const SpecsBarPanel& other)
    : BasePanel(other), speedBarParent(other.speedBarParent), speedBarFillImage(other.speedBarFillImage),
      speedBarMarkerImage(other.speedBarMarkerImage), speedBarValueText(other.speedBarValueText),
      handlingBarParent(other.handlingBarParent), handlingBarFillImage(other.handlingBarFillImage),
      handlingBarMarkerImage(other.handlingBarMarkerImage), handlingBarValueText(other.handlingBarValueText),
      brakingBarParent(other.brakingBarParent), brakingBarFillImage(other.brakingBarFillImage),
      brakingBarMarkerImage(other.brakingBarMarkerImage), brakingBarValueText(other.brakingBarValueText),
      beginColor(other.beginColor), endColor(other.endColor) {}

void SpecsBarPanel::visitReferences(engine::ReferenceVisitor& v) {
    BasePanel::visitReferences(v);
    v(speedBarParent);
    v(speedBarFillImage);
    v(speedBarMarkerImage);
    v(speedBarValueText);
    v(handlingBarParent);
    v(handlingBarFillImage);
    v(handlingBarMarkerImage);
    v(handlingBarValueText);
    v(brakingBarParent);
    v(brakingBarFillImage);
    v(brakingBarMarkerImage);
    v(brakingBarValueText);
}

void SpecsBarPanel::awake() {
    struct Bar {
        const char* name;
        bool complete;
        engine::ui::Image* fill;
    };
    const Bar bars[] = {
        {"Speed", speedBarParent && speedBarFillImage && speedBarMarkerImage && speedBarValueText,
         speedBarFillImage.get()},
        {"Handling",
         handlingBarParent && handlingBarFillImage && handlingBarMarkerImage && handlingBarValueText,
         handlingBarFillImage.get()},
        {"Braking", brakingBarParent && brakingBarFillImage && brakingBarMarkerImage && brakingBarValueText,
         brakingBarFillImage.get()},
    };
    for (const Bar& bar : bars) {
        if (!bar.complete) engine::Log::error(fmt::format("Some {} bar UI element is null", bar.name));
        // The type is set even when the bar is incomplete, since updateBar still drives whichever
        // elements are there.
        if (bar.fill) {
            bar.fill->type = engine::ui::ImageType::FILLED;
            bar.fill->fillMethod = engine::ui::FillMethod::HORIZONTAL;
        }
    }
    _scratch.reserve(8);
}

void SpecsBarPanel::update() {
    _counter -= engine::Time::deltaTime();
    if (_counter > 0.0f) return;
    // The counter is reset, not topped up, so an overshoot is dropped: going from 0.01 to -0.02
    // still leads to a full 0.5 second wait.
    _counter = REFRESH_SECONDS;
    drawBars();
}

void SpecsBarPanel::drawBars() {
    const auto* garage = GarageSystem::GarageMaster::instance.get();
    // Without a garage master the bars keep what they last showed.
    if (!garage) return;
    updateBar(speedBarParent.get(), speedBarFillImage.get(), speedBarMarkerImage.get(),
              speedBarValueText.get(), garage->speedLimitVal, garage->speed);
    updateBar(handlingBarParent.get(), handlingBarFillImage.get(), handlingBarMarkerImage.get(),
              handlingBarValueText.get(), garage->handlingLimitVal, garage->handling);
    updateBar(brakingBarParent.get(), brakingBarFillImage.get(), brakingBarMarkerImage.get(),
              brakingBarValueText.get(), garage->brakingLimitVal, garage->braking);
}

void SpecsBarPanel::updateBar(engine::RectTransform* parentTransform, engine::ui::Image* barFillImage,
                              engine::ui::Image* markerImage, engine::ui::Text* valueText,
                              uint16_t garageValueMax, uint16_t garageValCurrent) {
    // Ratings run from 0 to 100.
    const float fill = float(garageValCurrent) * 0.01f;
    if (barFillImage && barFillImage->fillAmount() != fill) barFillImage->setFillAmount(fill);
    // A limit of 0 has no ratio and takes beginColor. With a rating of 60 and a limit of 80 the
    // ratio is 0.75, three quarters of the way to endColor, while the fill is 0.6.
    _mappedValue = garageValueMax == 0 ? 0.0f : float(garageValCurrent) / float(garageValueMax);
    // glm::mix extrapolates outside 0 to 1, so the clamp keeps a rating above its limit at
    // endColor.
    _applyColor = glm::mix(beginColor, endColor, std::clamp(_mappedValue, 0.0f, 1.0f));
    if (barFillImage && barFillImage->color() != _applyColor) barFillImage->setColor(_applyColor);
    if (markerImage && parentTransform) {
        const float w = parentTransform->rect().width;
        const glm::vec3 at = markerImage->gameObject()->transform()->localPosition();
        // The scale has x = 0 at its middle: with a width of 200, a limit of 80 gives 160 - 100 =
        // 60, and a limit of 0 gives -100, the left end. The marker keeps its height, and z is set
        // to 0.
        const glm::vec3 to{float(garageValueMax) / 100.0f * w - w / 2.0f, at.y, 0.0f};
        if (at != to) markerImage->gameObject()->transform()->setLocalPosition(to);
    }
    if (valueText) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{}", garageValCurrent);
        if (valueText->text() != _scratch) valueText->setText(_scratch);
    }
}

} // namespace Assets::Source::UI::Components
