/*
 * Builds the buttons of the two on-screen control sets. buildControlSetTemplate stretches the set
 * over its parent, picks the component by the template's name and has addButton turn the
 * ButtonLook constants into nodes. Each button gets a face, a rim, a symbol and a UIButton, whose
 * pointer is stored in the set's component. Both sets share the brake, gas and horn through
 * addDriveButtons.
 */
#include "content/ControlSetTemplates.h"

#include "content/ui/Palette.h"

#include "game/Assets/Source/InputSystem/Components/AccelerometerControls.h"
#include "game/Assets/Source/InputSystem/Components/ButtonsControls.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Laneweaver/PressedLook.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetKit.h"

#include <functional>
#include <optional>
#include <string_view>

namespace content {

namespace {

using namespace Assets::Source::InputSystem::Components;
namespace eui = engine::ui;

namespace kit = engine::ui::kit;
namespace pal = ui::palette;

// The on-screen controls are drawn at 70 % opacity, so the road shows through them.
constexpr float OPACITY = 0.7f;
// Only alpha is scaled, and the colour stays as it is: an opaque colour ends at 0.7, and one with
// alpha 0.5 at 0.35.
constexpr glm::vec4 faded(glm::vec4 c) {
    return {c.r, c.g, c.b, c.a * OPACITY};
}
// These are initialised in the order they are written, so they have to stay above the button looks
// that copy them.
const glm::vec4 FACE = faded(pal::padFace);
const glm::vec4 RIM = faded(pal::padRim);
const glm::vec4 SYMBOL = faded(pal::white);
const glm::vec4 GAS = faded(pal::greenSymbol);
const glm::vec4 BRAKE = faded(pal::redSymbol);

enum class SHAPE { ROUND, PEDAL };

// Position runs from the anchored corner to the same corner of the button, so buttons at the
// bottom right need a negative x to come onto the screen.
struct ButtonLook {
    const char* name;
    const char* action;
    glm::vec2 anchor;   // the screen corner it keeps to
    glm::vec2 position; // from that corner, canvas pixels
    glm::vec2 size;
    SHAPE shape;
    const char* symbol;
    glm::vec4 symbolColor;
};

constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};

const ButtonLook STEER_LEFT{"SteerLeftButton", "steer_left", BOTTOM_LEFT,       {36, 36},
                            {150, 150},        SHAPE::ROUND, "icon_arrow_left", SYMBOL};
// The left button covers x 36 to 186, so starting at 206 leaves a gap of 20.
const ButtonLook STEER_RIGHT{"SteerRightButton", "steer_right", BOTTOM_LEFT,        {206, 36},
                             {150, 150},         SHAPE::ROUND,  "icon_arrow_right", SYMBOL};
const ButtonLook GAS_PEDAL{"GasButton", "gas",        BOTTOM_RIGHT,     {-36, 36},
                           {130, 190},  SHAPE::PEDAL, "icon_pedal_gas", GAS};
const ButtonLook BRAKE_PEDAL{"BrakeButton", "brake",      BOTTOM_RIGHT,       {-186, 36},
                             {130, 150},    SHAPE::PEDAL, "icon_pedal_brake", BRAKE};
// Centred over the gas pedal: that one spans x -166 to -36 and this one -141 to -61, both with
// their middle at -101. The pedal's top is at 36 + 190 = 226, which leaves a gap of 20 below the
// horn.
const ButtonLook HORN{"HornButton", "horn",       BOTTOM_RIGHT, {-61, 246},
                      {80, 80},     SHAPE::ROUND, "icon_horn",  SYMBOL};

// An interface node of a template, anchored and pivoted at `anchor` of its parent.
engine::GameObject* templateNode(engine::GameObject* parent, const char* name, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size) {
    engine::GameObject* g = engine::GameObject::createUiTemplate(name);
    g->transform()->setParent(parent->transform(), false);
    engine::RectTransform* r = g->rectTransform();
    // With both anchors on one point the node does not stretch with its parent, so the size delta
    // below is its full size.
    r->setAnchors(anchor, anchor);
    r->setPivot(anchor);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return g;
}

// On desktop the keys and pad controls of the button's action hold it as a finger would, so the
// button's ramps apply to them too.
std::function<bool()> heldByBinding(const char* action) {
    const std::optional<engine::Action> bound = engine::actionFromName(action);
    if (!bound) {
        engine::Log::error(std::string("The on-screen button action '") + action + "' has no key binding");
        // The empty function leaves the button without a key binding, but it is still built.
        return {};
    }
    // The action is looked up once and copied into the lambda, since the local optional ends here.
    // The input is fetched anew on each call.
    return [a = *bound] { return engine::Input::current().actionHeld(a); };
}

UIButton* addButton(engine::GameObject* controls, const ButtonLook& look) {
    engine::GameObject* g = templateNode(controls, look.name, look.anchor, look.position, look.size);
    // The face takes the pointer; the rim and the symbol let it through to the face.
    const bool round = look.shape == SHAPE::ROUND;
    // The pedals are not square, so their picture is sliced to keep its corners from being
    // stretched; the round buttons are square and need no slicing.
    const eui::ImageType type = round ? eui::ImageType::SIMPLE : eui::ImageType::SLICED;
    kit::image(g, {round ? "ui_disc" : "ui_rounded", FACE, type});
    kit::decoration(templateNode(g, "Rim", {0.5f, 0.5f}, {0, 0}, look.size),
                    {round ? "ui_ring" : "ui_frame", RIM, type});
    // Round buttons show a square symbol; the pedals' tall symbols fill most of their height.
    const glm::vec2 symbolBox = look.shape == SHAPE::ROUND
                                    ? glm::vec2(std::min(look.size.x, look.size.y) * 0.58f)
                                    : glm::vec2(look.size.x * 0.88f);
    // The box is square for both shapes: 150 * 0.58 = 87 for a steering button and 130 * 0.88 =
    // 114.4 for a pedal. Preserving the aspect keeps a tall symbol from being widened to fill it.
    kit::decoration(templateNode(g, "Symbol", {0.5f, 0.5f}, {0, 0}, symbolBox),
                    {look.symbol, look.symbolColor})
        ->preserveAspect = true;

    auto* button = g->addComponent<UIButton>();
    button->action = look.action;
    button->heldBy = heldByBinding(look.action);
    g->addComponent<Laneweaver::PressedLook>(); // shrinks and lights up while held
    return button;
}

// Takes the base type of both control sets, so the same three buttons fit either one.
void addDriveButtons(engine::GameObject* controls, BaseControlsContainer& set) {
    set.brakeButton = addButton(controls, BRAKE_PEDAL);
    set.gasButton = addButton(controls, GAS_PEDAL);
    set.hornButton = addButton(controls, HORN);
}

} // namespace

void buildControlSetTemplate(engine::GameObject* controls) {
    if (engine::RectTransform* r = controls->rectTransform()) {
        // Anchors on opposite corners with no extra size make the set fill its parent, so the
        // buttons' corners are those of the panel.
        r->setAnchors({0, 0}, {1, 1});
        r->setSizeDelta({0, 0});
    } else {
        engine::Log::error("Control set template '" + controls->name() +
                           "' is not an interface object: its buttons cannot be laid out");
    }
    const std::string_view name = controls->name();
    // The match is exact, and a template with another name gets an error in the log and no
    // buttons.
    if (name == "Controls_Accelerometer") {
        auto* set = controls->addComponent<AccelerometerControls>();
        addDriveButtons(controls, *set);
    } else if (name == "Controls_Buttons") {
        auto* set = controls->addComponent<ButtonsControls>();
        set->steerLeftButton = addButton(controls, STEER_LEFT);
        set->steerRightButton = addButton(controls, STEER_RIGHT);
        addDriveButtons(controls, *set);
    } else {
        engine::Log::error("No layout for control set template '" + controls->name() + "'");
    }
}

} // namespace content
