/*
 * Builds the garage's interface templates into a given root object, picking the builder by that
 * object's name. Each slot builder first adds its slot component, then passes it to face(), which
 * sizes the root and wires the button's click to it, and then fills the component's picture and
 * text fields with the children it lays out. The pop-up goes another way: it fills its parent and
 * ties one close button to both a cancel slot and the dropping panel. Prices, item icons and the
 * pop-up's message start empty, so a template holds only layout, colours and references.
 */
#include "content/garage/GarageTemplates.h"

#include "game/Assets/Source/UI/Components/CancelButton.h"
#include "game/Assets/Source/UI/Components/PaintButton.h"
#include "game/Assets/Source/UI/Components/PopUpAddCash.h"
#include "game/Assets/Source/UI/Components/PopUpDropper.h"
#include "game/Assets/Source/UI/Components/UpgradeButton.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"

#include "content/garage/GarageWidgets.h"
#include "engine/core/RectTransform.h"
#include "engine/packages/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiObjects.h"

#include <string_view>

namespace content::garage {

namespace {

namespace kit = content::garage::widgets;
namespace pal = content::ui::palette;
using Assets::Source::UI::Base::BaseSlotButton;
using engine::GameObject;
using engine::ui::TextAnchor;

constexpr glm::vec4 SLOT_FACE{0.17f, 0.21f, 0.29f, 0.96f};
constexpr glm::vec4 CHOSEN{1.0f, 0.86f, 0.35f, 1.0f}; // the current item: warm, apart from the blue focus

GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

// A text showing a localisation term. Templates are made before the language data is read, so the
// term is looked up by each copy, when it is enabled.
engine::ui::Text* term(GameObject* g, const char* word, int size, glm::vec4 color, TextAnchor alignment) {
    engine::ui::Text* text = kit::text(g, word, size, color, alignment, true);
    g->addComponent<engine::localization::Localize>(word);
    return text;
}

// The template's own rectangle, the face and the button that calls the slot button's click.
engine::ui::Button* face(GameObject* root, glm::vec2 size, BaseSlotButton* slot) {
    // Both anchors sit on the parent's top-left corner, so the size delta is the slot's full size
    // and does not stretch with the parent.
    auto* rect = static_cast<engine::RectTransform*>(root->transform());
    rect->setAnchors({0, 1}, {0, 1});
    rect->setPivot({0, 1});
    rect->setSizeDelta(size);
    kit::picture(root, "ui_button", SLOT_FACE, engine::ui::ImageType::SLICED)->borderScale = 0.6f;
    auto* button = root->addComponent<engine::ui::Button>();
    // Must come after the button is added: setGarageColors looks the button up on the object and
    // quietly does nothing when there is none.
    setGarageColors(root);
    // Bound through the base class, so this one function serves the paint, wheel and upgrade
    // slots. The slot has to exist before face() is called.
    button->onClick.addListener<&BaseSlotButton::onPointerClick>(slot);
    return button;
}

// The lock in the top-right corner, and the price with the coin along the bottom, of an item
// still for sale.
GameObject* lock(GameObject* root) {
    GameObject* g = node(root, "Lock", {1, 1}, {-4, -4}, {26, 26});
    // The picture takes no pointer hits, so a click on the lock still reaches the slot's button
    // underneath. The other decorations in these templates do the same.
    auto* image = kit::picture(g, "icon_lock", pal::red);
    image->raycastTarget = false;
    return g;
}

// The text sits on the row object itself and the coin is its child, so switching off the text's
// object hides the coin too. The callers pass the slot's width less 8, which leaves 4 units on
// each side: 66 for the 74 wide paint slot, 88 for the 96 wide wheel slot.
engine::ui::Text* price(GameObject* root, float width) {
    GameObject* row = node(root, "Price", {0.5f, 0}, {0, 4}, {width, 22});
    auto* text = kit::text(row, "", 16, pal::yellow, TextAnchor::MIDDLE_CENTER, true);
    kit::picture(node(row, "Coin", {0, 0.5f}, {0, 0}, {18, 18}), "icon_coin", pal::white)->raycastTarget =
        false;
    return text;
}

// Starts switched off, so a fresh copy is not marked as the current item. Its picture shows only
// once the object itself is made active; enabling the image alone is not enough.
GameObject* chosenFrame(GameObject* root) {
    GameObject* frame = engine::ui::createStretched(root, "Chosen", {-3, -3, -3, -3});
    auto* image = kit::picture(frame, "ui_frame", CHOSEN, engine::ui::ImageType::SLICED);
    image->borderScale = 0.6f;
    image->raycastTarget = false;
    frame->setActive(false);
    return frame;
}

void buildPaintSlot(GameObject* root) {
    auto* slot = root->addComponent<Assets::Source::UI::Components::PaintButton>();
    face(root, {74, 74}, slot);
    auto* swatch = kit::picture(node(root, "Swatch", {0.5f, 0.5f}, {0, 6}, {48, 40}), "ui_rounded",
                                pal::white, engine::ui::ImageType::SLICED);
    swatch->raycastTarget = false;
    slot->paintImage = swatch;
    slot->lockImage = lock(root);
    slot->priceText = price(root, 66);
    // Smaller than the 16 that price() sets, because the paint slot's row is 22 units narrower
    // than the wheel slot's.
    slot->priceText->fontSize = 13;
    slot->chosenMark = chosenFrame(root);
}

void buildWheelSlot(GameObject* root) {
    auto* slot = root->addComponent<Assets::Source::UI::Components::WheelButton>();
    face(root, {96, 96}, slot);
    auto* icon = kit::picture(node(root, "Icon", {0.5f, 0.5f}, {0, 8}, {66, 66}), "", pal::white);
    // The icon box is square; keeping the aspect stops a picture of another shape from being
    // stretched to fit it.
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    slot->mainImage = icon;
    slot->lockImage = lock(root);
    slot->priceText = price(root, 88);
    // The wheel slot keeps the frame's image, where the paint slot keeps the frame's object. Both
    // refer to the same kind of hidden child.
    slot->overlayImage = chosenFrame(root)->getComponent<engine::ui::Image>();
}

void buildUpgradeButton(GameObject* root) {
    auto* slot = root->addComponent<Assets::Source::UI::Components::UpgradeButton>();
    face(root, {330, 62}, slot);
    auto* icon = kit::picture(node(root, "Icon", {0, 0.5f}, {12, 0}, {40, 40}), "", pal::white);
    icon->raycastTarget = false;
    slot->mainImage = icon;
    // Alpha 0 keeps this overlay invisible until its colour is changed. It is made before the
    // label, which covers part of the same area, so the label draws on top.
    auto* overlay = kit::picture(node(root, "Plus", {0, 0.5f}, {58, 0}, {120, 40}), "", {1, 1, 1, 0});
    overlay->raycastTarget = false;
    slot->overlayImage = overlay;
    slot->label = term(node(root, "Label", {0, 0.5f}, {62, 0}, {150, 40}), "Upgrades", 20, pal::white,
                       TextAnchor::MIDDLE_LEFT);
    // The price row and the "MAX" mark below share the right edge, 12 units in, so only one of
    // them should be showing at a time. The template starts with the price.
    GameObject* row = node(root, "PriceRow", {1, 0.5f}, {-12, 0}, {120, 40});
    slot->upgradePrice = kit::text(row, "", 22, pal::yellow, TextAnchor::MIDDLE_RIGHT, true);
    kit::picture(node(row, "Coin", {0, 0.5f}, {0, 0}, {26, 26}), "icon_coin", pal::white)->raycastTarget =
        false;
    slot->priceRow = row;
    GameObject* full = node(root, "Full", {1, 0.5f}, {-12, 0}, {110, 36});
    auto* mark = kit::picture(full, "ui_rounded", {0.35f, 0.4f, 0.5f, 1.0f}, engine::ui::ImageType::SLICED);
    mark->raycastTarget = false;
    term(engine::ui::createStretched(full, "Text"), "MAX", 18, pal::white, TextAnchor::MIDDLE_CENTER);
    // The field holds the image, but the "MAX" text is a child of the same object, so the object
    // is what has to be switched on to show both.
    slot->upgradeFullImage = mark;
    full->setActive(false);
}

// A dimmed screen with a panel that drops into the middle: the missing amount and a close button.
void buildPopUp(GameObject* root) {
    auto* rect = static_cast<engine::RectTransform*>(root->transform());
    // Anchors at opposite corners with a zero size delta make the root cover its whole parent,
    // whatever the screen's size.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    engine::ui::kit::backdrop(root, pal::backdrop);
    // An unseen marker for where the drop ends. The panel starts 420 units above it, and the
    // dropper gets the marker's transform as its goal, so moving the marker moves the final
    // position.
    GameObject* rest = node(root, "RestingPlace", {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject* panel = node(root, "PopUpPanel", {0.5f, 0.5f}, {0, 420}, {560, 250});
    engine::ui::kit::image(panel, content::ui::panel());
    kit::picture(node(panel, "Coin", {0.5f, 1}, {-170, -26}, {44, 44}), "icon_coin", pal::white)
        ->raycastTarget = false;
    term(node(panel, "Title", {0.5f, 1}, {20, -26}, {360, 44}), "Not enough cash", 28, pal::white,
         TextAnchor::MIDDLE_CENTER);
    auto* message = kit::text(node(panel, "Message", {0.5f, 0.5f}, {0, 12}, {500, 60}), "", 21, pal::white,
                              TextAnchor::MIDDLE_CENTER);
    auto* popUp = root->addComponent<Assets::Source::UI::Components::PopUpAddCash>();
    popUp->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    popUp->popUpMessageText = message;
    auto* dropper = panel->addComponent<Assets::Source::UI::Components::PopUpDropper>();
    // The dropper moves the panel but is given the whole root, since the dimmed backdrop belongs
    // to the root and not to the panel.
    dropper->rootPopUpPanel = root;
    dropper->toLocater = rest->transform();
    dropper->thisTransform = panel->transform();
    dropper->snapSpeed = 0.12f;
    GameObject* closeObject = node(panel, "CancelButton", {0.5f, 0}, {0, 24}, {220, 60});
    kit::picture(closeObject, "ui_button", pal::green, engine::ui::ImageType::SLICED)->borderScale = 0.7f;
    auto* close = closeObject->addComponent<engine::ui::Button>();
    term(engine::ui::createStretched(closeObject, "Label"), "OK", 26, pal::white, TextAnchor::MIDDLE_CENTER);
    setGarageColors(close->gameObject());
    auto* cancel = close->gameObject()->addComponent<Assets::Source::UI::Components::CancelButton>();
    close->onClick.addListener<&BaseSlotButton::onPointerClick>(static_cast<BaseSlotButton*>(cancel));
    // One press calls both listeners, the cancel slot's click and the dropper's own. The dropper
    // is bound straight to the button, so closing does not rely on the cancel slot.
    close->onClick.addListener<&Assets::Source::UI::Components::PopUpDropper::destroyPopUp>(dropper);
    close->gameObject()->addComponent<kit::CancelClicks>()->button = close;
    kit::addModalFocus(root, close->gameObject());
}

} // namespace

void setGarageColors(GameObject* button) {
    auto* b = button->getComponent<engine::ui::Button>();
    if (!b) return;
    b->colors.normalColor = {1, 1, 1, 1};
    // Same value as the selected colour, so an item looks alike under the mouse and in the
    // keyboard or pad focus.
    b->colors.highlightedColor = {0.8f, 0.92f, 1.0f, 1.0f};
    b->colors.selectedColor = {0.8f, 0.92f, 1.0f, 1.0f};
    b->colors.pressedColor = {0.62f, 0.66f, 0.72f, 1.0f};
    b->colors.disabledColor = {0.6f, 0.6f, 0.6f, 0.55f};
    b->colors.fadeDuration = 0.05f;
}

void buildInterfaceTemplate(GameObject* root) {
    // A string_view compares the characters; comparing plain char pointers would compare
    // addresses. A name that matches none of the four leaves the root as it was, with no error.
    const std::string_view name = root->name();
    if (name == PAINT_SLOT_BUTTON)
        buildPaintSlot(root);
    else if (name == WHEEL_SLOT_BUTTON)
        buildWheelSlot(root);
    else if (name == UPGRADE_BUTTON)
        buildUpgradeButton(root);
    else if (name == POP_UP_ADD_CASH)
        buildPopUp(root);
}

} // namespace content::garage
