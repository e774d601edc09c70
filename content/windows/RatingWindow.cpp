#include "content/windows/RatingWindow.h"

#include "game/Laneweaver/RatingWindow.h"

#include "engine/packages/windows/WindowKit.h"
#include "engine/ui/UiObjects.h"

#include <string>

namespace content::windows {

namespace {

namespace pal = engine::windows::palette;
namespace kit = engine::windows;
using engine::GameObject;
using engine::rating::RatingDialog;
namespace ui = engine::ui;
using ui::TextAnchor;

constexpr glm::vec4 kStarOff{1.0f, 1.0f, 1.0f, 0.28f};
constexpr float kStarSize = 70.0f;
constexpr float kStarGap = 10.0f;

} // namespace

RatingWindowParts createRatingWindow(std::string_view name, int sortingOrder) {
    RatingWindowParts parts;
    GameObject* root = kit::createWindowCanvas(name, sortingOrder);
    // Hidden from the start, so nothing of it wakes (or takes the focus) before start() shows it.
    root->setActive(false);
    parts.dialog = root->addComponent<RatingDialog>();
    kit::addBackdrop(root);

    GameObject* panel = ui::createUi(root, "RatingPanel", {0.5f, 0.5f}, {0, 0}, {600, 330});
    kit::addPicture(panel, "ui_panel", pal::panel, ui::ImageType::SLICED);
    kit::addTerm(ui::createUi(panel, "Question", {0.5f, 1}, {0, -26}, {560, 44}), "Enjoying Laneweaver?", 32,
                 pal::white, TextAnchor::MIDDLE_CENTER, true);
    kit::addTerm(ui::createUi(panel, "Line", {0.5f, 1}, {0, -72}, {560, 30}), "Please rate it in the store.",
                 20, pal::muted, TextAnchor::MIDDLE_CENTER);

    auto* window = root->addComponent<Laneweaver::RatingWindow>();
    window->dialog = parts.dialog;
    window->litStar = pal::yellow;
    window->dimStar = kStarOff;
    const float rowWidth = RatingDialog::kMaxStars * kStarSize + (RatingDialog::kMaxStars - 1) * kStarGap;
    GameObject* row = ui::createUi(panel, "Stars", {0.5f, 1}, {0, -112}, {rowWidth, kStarSize});
    for (int i = 0; i < RatingDialog::kMaxStars; ++i) {
        const std::string starName = "Star" + std::to_string(i + 1);
        GameObject* star = ui::createUi(row, starName, {0, 0.5f}, {float(i) * (kStarSize + kStarGap), 0},
                                        glm::vec2(kStarSize));
        kit::addPicture(star, "ui_rounded", {1, 1, 1, 0.07f}, ui::ImageType::SLICED)->borderScale = 0.6f;
        auto* button = star->addComponent<ui::Button>();
        button->onClick.addListener<&RatingDialog::setStars>(parts.dialog, i + 1);
        // U+2605 BLACK STAR, which DejaVu Sans draws.
        window->starLabels[std::size_t(i)] = kit::addLabel(ui::createStretched(star, "Glyph"), "\u2605", 46,
                                                           kStarOff, TextAnchor::MIDDLE_CENTER, true);
        parts.stars[std::size_t(i)] = button;
    }

    parts.decline = kit::addButton(panel, "NoThanksButton", {0.5f, 0}, {-130, 30}, {230, 64}, pal::slate,
                                   "No, thanks", 24);
    parts.decline->onClick.addListener<&RatingDialog::decline>(parts.dialog);
    parts.rate = kit::addButton(panel, "RateButton", {0.5f, 0}, {130, 30}, {230, 64}, pal::green, "Rate", 26);
    parts.rate->onClick.addListener<&RatingDialog::rate>(parts.dialog);
    window->rateButton = parts.rate;

    for (ui::Button* control : parts.stars)
        control->gameObject()->addComponent<kit::CancelClicks>()->button = parts.decline;
    for (ui::Button* control : {parts.rate, parts.decline})
        control->gameObject()->addComponent<kit::CancelClicks>()->button = parts.decline;
    kit::addModalFocus(root, parts.stars.back()->gameObject());
    return parts;
}

} // namespace content::windows
