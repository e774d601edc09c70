/*
 * Builds the rating question and wires its buttons to the RatingDialog on the same root object.
 * The dialog takes the answers, while the RatingWindow component gets the star labels, their two
 * colours and the rate button to show the state. The caller receives the dialog and the buttons in
 * RatingWindowParts and can add listeners of its own.
 */
#include "content/windows/RatingWindow.h"

#include "content/ui/Styles.h"

#include "game/Laneweaver/RatingWindow.h"

#include "engine/ui/CancelClicks.h"
#include "engine/ui/ModalFocus.h"
#include "engine/ui/UiObjects.h"

#include <string>

namespace content::windows {

namespace {

namespace kit = engine::ui::kit;
namespace pal = ui::palette;
using engine::GameObject;
using engine::rating::RatingDialog;
using engine::ui::ImageType;
using engine::ui::TextAnchor;
using kit::node;

// The faint rounded cell behind each star.
constexpr glm::vec4 STAR_CELL{1.0f, 1.0f, 1.0f, 0.07f};
constexpr float STAR_SIZE = 70.0f;
constexpr float STAR_GAP = 10.0f;

} // namespace

RatingWindowParts createRatingWindow(std::string_view name, int sortingOrder) {
    RatingWindowParts parts;
    GameObject* root = kit::canvas(name, sortingOrder);
    // Hidden from the start, so nothing of it wakes (or takes the focus) before start() shows it.
    root->setActive(false);
    parts.dialog = root->addComponent<RatingDialog>();
    kit::backdrop(root, pal::backdrop);

    GameObject* panel = node(root, "RatingPanel", {0.5f, 0.5f}, {0, 0}, {600, 330});
    kit::image(panel, ui::panel());
    ui::term(node(panel, "Question", {0.5f, 1}, {0, -26}, {560, 44}), "Enjoying Laneweaver?",
             ui::textStyle(32, pal::white, TextAnchor::MIDDLE_CENTER, true));
    ui::term(node(panel, "Line", {0.5f, 1}, {0, -72}, {560, 30}), "Please rate it in the store.",
             ui::textStyle(20, pal::muted, TextAnchor::MIDDLE_CENTER));

    auto* window = root->addComponent<Laneweaver::RatingWindow>();
    window->dialog = parts.dialog;
    window->litStar = pal::yellow;
    window->dimStar = pal::unlit;
    // Stars plus the gaps between them: five stars give 5 * 70 + 4 * 10 = 390, which leaves room
    // on both sides of the 600 wide panel.
    const float rowWidth = RatingDialog::kMaxStars * STAR_SIZE + (RatingDialog::kMaxStars - 1) * STAR_GAP;
    GameObject* row = node(panel, "Stars", {0.5f, 1}, {0, -112}, {rowWidth, STAR_SIZE});
    for (int i = 0; i < RatingDialog::kMaxStars; ++i) {
        const std::string starName = "Star" + std::to_string(i + 1);
        // Each star starts one size and one gap after the previous one: 0, 80, 160, 240 and 320.
        // The last ends at 390, exactly the row's width.
        engine::ui::Button* button =
            kit::plainButton(row, starName, {0, 0.5f}, {float(i) * (STAR_SIZE + STAR_GAP), 0},
                             glm::vec2(STAR_SIZE), {"ui_rounded", STAR_CELL, ImageType::SLICED, 0.6f}, {});
        // The loop counts from 0 but the dialog counts stars from 1, so the first button sends 1
        // and the last kMaxStars.
        button->onClick.addListener<&RatingDialog::setStars>(parts.dialog, i + 1);
        // U+2605 BLACK STAR, which DejaVu Sans draws.
        window->starLabels[std::size_t(i)] =
            kit::label(engine::ui::createStretched(button->gameObject(), "Glyph"), "\u2605",
                       ui::textStyle(46, pal::unlit, TextAnchor::MIDDLE_CENTER, true));
        parts.stars[std::size_t(i)] = button;
    }

    parts.decline = ui::button(panel, "NoThanksButton", {0.5f, 0}, {-130, 30}, {230, 64}, "No, thanks",
                               ui::buttonStyle(ui::BUTTON::SECONDARY, 24));
    parts.decline->onClick.addListener<&RatingDialog::decline>(parts.dialog);
    parts.rate = ui::button(panel, "RateButton", {0.5f, 0}, {130, 30}, {230, 64}, "Rate",
                            ui::buttonStyle(ui::BUTTON::PRIMARY, 26));
    parts.rate->onClick.addListener<&RatingDialog::rate>(parts.dialog);
    // "Rate" has to wait for a star, so the window component needs the button itself.
    window->rateButton = parts.rate;

    // Every control gets its own CancelClicks, all naming the decline button, so Esc or B answers
    // "No, thanks" whichever control has the focus.
    for (engine::ui::Button* control : parts.stars)
        control->gameObject()->addComponent<engine::ui::CancelClicks>()->button = parts.decline;
    for (engine::ui::Button* control : {parts.rate, parts.decline})
        control->gameObject()->addComponent<engine::ui::CancelClicks>()->button = parts.decline;
    // back() is the star with the highest rating. The stars array must be filled by now, or this
    // would dereference a null pointer.
    engine::ui::addModalFocus(root, parts.stars.back()->gameObject());
    return parts;
}

} // namespace content::windows
